/*
 * Plays whole battles through BattleFixture and checks what can be seen from outside them. A test
 * typically starts a battle, lets game time pass with advance, acts through posted messages, taps
 * or the faces returned by run() and services(), and then compares view() and the log with what it
 * expects. Settings and props are written before the battle that should pick them up is started.
 * Tests that compare two runs start both through restartBattle with the same seed.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <optional>
#include <set>
#include <string>

#include "engine/base/settings.h"
#include "engine/media/armature.h"
#include "engine/media/label_atlas.h"
#include "engine/media/sprite.h"
#include "engine/media/texture_cache.h"
#include "engine/media/ui_lookup.h"
#include "engine/media/ui_lookup.h"
#include "engine/scene/color_layer.h"
#include "engine/scene/director.h"
#include "engine/scene/notification_center.h"
#include "engine/scene/scene.h"
#include "game/app/quick_start.h"
#include "game/battle/battle_constants.h"
#include "game/battle/battle_view.h"
#include "game/battle/current_run.h"
#include "game/battle/hero.h"
#include "game/battle/run_control.h"
#include "game/battle/shooting.h"
#include "game/common/question.h"
#include "game/common/run_over_flag.h"
#include "game/common/utils.h"
#include "game/economy/profile.h"
#include "game/economy/profile_keys.h"
#include "game/equipment/attack_equip.h"
#include "game/equipment/attack_equip_panel.h"
#include "game/equipment/battle_services.h"
#include "game/guns/gun.h"
#include "game/monsters/level_table.h"
#include "game/monsters/monster.h"
#include "game/scenes/pause_scene.h"
#include "tests/game/battle_fixture.h"
#include "tests/game/monster_test_tables.h"

namespace {

// Wraps the text in a TextObject, the payload form used for the messages these tests send to the
// battle.
void post(const char* message, const char* text) {
    engine::NotificationCenter::instance().post(message, engine::TextObject::create(text));
}

// Modal layers the battle put up (the stand-in pause, continue and result dialogs).
int dialogsOn(engine::Node* node) {
    // Looks at direct children only. A layer counts when it is a ColorLayer and also lies at the
    // pause dialog's z-order, so colour layers at another depth are left out.
    int count = 0;
    for (engine::Node* child : node->children()) {
        if (dynamic_cast<engine::ColorLayer*>(child) && child->localZOrder() == Z_ORDER_GAME_PAUSE_LAYER) ++count;
    }
    return count;
}

// The battle among the running scene's children, or none.
std::optional<vk::BattleView> runningBattle() {
    engine::Scene* scene = engine::Director::instance().runningScene();
    if (!scene) return std::nullopt;
    // BattleView::of gives an empty optional for a child that is not a battle, so the search goes
    // on to the next one.
    for (engine::Node* child : scene->children()) {
        if (std::optional<vk::BattleView> battle = vk::BattleView::of(child)) return battle;
    }
    return std::nullopt;
}

}  // namespace

namespace vktest {

// The scene and level asked for, and what the battle should report in return. The two pairs can
// differ: asking for scene 7, level 2 must play 0, 0, and the tutorial's special scene id is
// reported as scene 0.
struct ModeCase {
    unsigned sceneIdx;
    unsigned levelIdx;
    GAME_MODE mode;
    unsigned playedScene;
    unsigned playedLevel;
};
// Printed by name in test lists and failures, not as raw bytes.
[[maybe_unused]] static void PrintTo(const ModeCase& c, std::ostream* out) { *out << "{" << "sceneIdx=" << c.sceneIdx << ", levelIdx=" << c.levelIdx << ", mode=" << static_cast<long long>(c.mode) << ", playedScene=" << c.playedScene << ", playedLevel=" << c.playedLevel << "}"; }


class BattleModeTest : public BattleFixture, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(BattleModeTest, BuildsTheRunOfItsMode) {
    const ModeCase c = GetParam();
    // Written before the start, because the endless case expects to play scene 2 with this value
    // stored.
    engine::Settings::instance().setInt("level_big", 4);
    startBattle(c.sceneIdx, c.levelIdx);
    ASSERT_NE(battle, nullptr);

    EXPECT_EQ(view().mode(), c.mode);
    EXPECT_EQ(view().sceneIndex(), c.playedScene);
    EXPECT_EQ(view().levelIndex(), c.playedLevel);
    EXPECT_EQ(vk::currentRun().sceneIdx, c.playedScene) << "what a restart plays again";
    EXPECT_EQ(vk::currentRun().levelIdx, c.playedLevel);
    EXPECT_FALSE(if_game_over);
    EXPECT_FALSE(view().ended());
    EXPECT_NE(view().uiRoot(), nullptr);
    EXPECT_NE(view().background(), nullptr);
    EXPECT_FALSE(view().gunInfos().empty());
    EXPECT_EQ(view().gunInfos().front().type, GUN_SHOTGUN);

    switch (c.mode) {
        case GAME_MODE_NORMAL:
            // The row is looked up by the scene and level played, not those asked for, so the case
            // {7, 2} is held against the wave count of 0, 0.
            EXPECT_EQ(static_cast<int>(view().waves().waveCounts().size()),
                      levelWaveInfo[levelRow(static_cast<int>(c.playedScene), static_cast<int>(c.playedLevel))].waveCount);
            EXPECT_EQ(view().waves().waveIndex(), 0);
            break;
        case GAME_MODE_TEACH:
            EXPECT_EQ(view().waves().waveCounts(), (std::vector<int>{1, 1, 10, 20, 30}));
            EXPECT_EQ(view().waves().waveIndex(), 0);
            EXPECT_EQ(view().waves().bonusMonsterLimit(), 0);
            break;
        case GAME_MODE_ENDLESS:
            // An endless run has no list of wave sizes planned ahead, and it is the mode checked
            // for a clock label.
            EXPECT_TRUE(view().waves().waveCounts().empty());
            EXPECT_NE(view().clockLabel(), nullptr);
            break;
    }

    // The first group of monsters is on the field within its six seconds.
    advance(6.1);
    EXPECT_FALSE(view().liveMonsters().empty());
}

INSTANTIATE_TEST_SUITE_P(Modes, BattleModeTest,
                         ::testing::Values(ModeCase{0, 0, GAME_MODE_NORMAL, 0, 0},
                                           ModeCase{2, 4, GAME_MODE_NORMAL, 2, 4},
                                           ModeCase{3, 4, GAME_MODE_NORMAL, 3, 4},
                                           ModeCase{7, 2, GAME_MODE_NORMAL, 0, 0},
                                           ModeCase{TEACH_LEVEL_SCENE_ID, 0, GAME_MODE_TEACH, 0, 0},
                                           ModeCase{ENDLESS_LEVEL_SCENE_ID, 0, GAME_MODE_ENDLESS, 2, 0}));

using BattleSceneTest = BattleFixture;

TEST_F(BattleSceneTest, AfterAResizeTheSceneryStaysCentredAndTheRightHandBarsKeepTheirDistanceFromTheEdge) {
    auto& director = engine::Director::instance();
    // An owned prop with a level, a slot and a count gives the panel an item whose distance from
    // the edge can be measured.
    vk::profile::setPropLevel(EQUIP_EXPLODER, 1);
    vk::profile::setPropSlot(0, EQUIP_EXPLODER);
    vk::profile::setPropCount(EQUIP_EXPLODER, 6);
    startBattle(0, 0);
    ASSERT_NE(battle, nullptr);
    // Distance from the node's own origin to the right edge of the visible area, in world units,
    // so nodes with different parents can be measured alike.
    const auto fromRight = [&](const engine::Node* node) {
        return director.visibleSize().width - node->convertToWorldSpace({0, 0}).x;
    };
    const float barBefore = fromRight(view().progressBar());
    ASSERT_FALSE(services().equipPanel()->getItems().empty());
    const engine::Node* item = services().equipPanel()->getItems().front().get();
    const float itemBefore = fromRight(item);
    // FixedHeight keeps the design height at 768 and lets the width follow the frame: 768 × 1920 /
    // 1080 is about 1365, against 1024 before.
    director.setFrameSize({1920, 1080});
    director.setDesignResolution({1024, 768}, engine::ResolutionPolicy::FixedHeight);
    step();
    EXPECT_NEAR(fromRight(view().progressBar()), barBefore, 0.5f);
    EXPECT_NEAR(fromRight(item), itemBefore, 0.5f);
    const engine::Rect scenery = Utils::worldRect(view().background());
    EXPECT_NEAR(scenery.midX(), director.visibleSize().width / 2, 0.5f);
    // Being centred is not enough: the picture must also reach both edges of the wider screen, or
    // bare strips would show at the sides.
    EXPECT_LE(scenery.minX(), 0);
    EXPECT_GE(scenery.maxX(), director.visibleSize().width);
    // Puts back the frame and resolution the test began with.
    director.setFrameSize({1024, 768});
    director.setDesignResolution({1024, 768}, engine::ResolutionPolicy::FixedHeight);
}

// A resize while the wave bar's walker walks (the first walk of an endless run and of a level) must not
// leave it where the bar used to be: after its walk it stands at the left end of the bar's filling.
class WaveWalkerTest : public BattleFixture, public ::testing::WithParamInterface<unsigned> {};

TEST_P(WaveWalkerTest, AResizeDuringItsWalkLeavesItAtTheEndOfTheFilling) {
    auto& director = engine::Director::instance();
    keepCarStanding();
    startBattle(GetParam(), 0);
    ASSERT_NE(battle, nullptr);
    const engine::Sprite* bar = view().progressBar();
    const engine::Armature* walker = view().waveWalker();
    ASSERT_NE(walker, nullptr);
    // A node's position is given in its parent's space, so the parent does the conversion to world
    // space.
    const auto worldX = [](const engine::Node* node) { return node->parent()->convertToWorldSpace(node->position()).x; };
    const auto fromFilling = [&] {
        // The bar's position is the right end of its filling, which reaches further left as scaleX
        // grows. With a width of 400 and a scale of 0.25, the left end lies 100 units left of that
        // position.
        const float fillingLeft = worldX(bar) - bar->contentSize().width * bar->scaleX();
        return worldX(walker) - fillingLeft;
    };
    const float start = worldX(walker);
    // The walk does not begin at a moment the test knows, so it steps until the walker moves. The
    // limit of 1200 frames turns a walker that stays put into a failed assertion instead of an
    // endless loop.
    for (int i = 0; i < 1200 && worldX(walker) == start; ++i) step();
    ASSERT_NE(worldX(walker), start) << "the walker never walked";
    // One second into the walk, so that the resize below falls in the middle of it.
    advance(1);
    director.setFrameSize({1664, 768});
    director.setDesignResolution({1024, 768}, engine::ResolutionPolicy::FixedHeight);
    // A whole fill time on top of the second already walked, so a walk that takes the fill time is
    // over by now.
    advance(WAVE_BAR_FILL_TIME);
    // With a scale of 0 the filling has no width and its left end is the bar's own position, so
    // the check below would say little.
    EXPECT_GT(bar->scaleX(), 0);
    EXPECT_NEAR(fromFilling(), 0, 0.5f) << "after a resize in the walk";
    // The second resize narrows the screen again while the walker stands, and one frame must be
    // enough to put it right.
    director.setFrameSize({1024, 768});
    director.setDesignResolution({1024, 768}, engine::ResolutionPolicy::FixedHeight);
    step();
    EXPECT_NEAR(fromFilling(), 0, 0.5f) << "after a resize at rest";
}

INSTANTIATE_TEST_SUITE_P(EndlessAndLevel, WaveWalkerTest, ::testing::Values(ENDLESS_LEVEL_SCENE_ID, 0u));

TEST_F(BattleSceneTest, MessagesChangeStateAsTheyName) {
    startBattle(0, 0);
    struct Step {
        const char* message;
        const char* payload;
        bool paused;
        bool shootDisabled;
    };
    // The rows run on one battle, each starting from the state the row before left. An unknown
    // payload therefore shows as no change: after "somethingElse" shooting is still disabled,
    // until "enableShoot" turns it back on.
    const Step steps[] = {
        {"disableShootMsg", "disableShoot", false, true},
        {"disableShootMsg", "somethingElse", false, true},
        {"disableShootMsg", "enableShoot", false, false},
        {"PAUSE_Game", "YES", true, false},
        {"PAUSE_Game", "YES", true, false},
        {"PAUSE_Game", "NO", false, false},
    };
    for (const Step& s : steps) {
        post(s.message, s.payload);
        EXPECT_EQ(view().paused(), s.paused) << s.message << " " << s.payload;
        EXPECT_EQ(view().shootDisabled(), s.shootDisabled) << s.message << " " << s.payload;
    }
    // A payload the battle does not know is ignored but named in the log, so a mistyped message
    // can be found.
    EXPECT_TRUE(log.contains("\"disableShootMsg\" with \"somethingElse\""));
    // A second "YES" while the dialog is open does not open another.
    EXPECT_EQ(dialogsOn(&layer()), 1);
}

TEST_F(BattleSceneTest, GoingToTheBackgroundDuringTheContinueOfferOrAfterTheEndOpensNoPause) {
    startBattle(0, 0);
    // Opens the offer directly, without first bringing the car's life down to zero.
    run().showContinueDialog();
    ASSERT_TRUE(view().continueDialog());
    post("PAUSE_Game", "YES");
    EXPECT_FALSE(view().paused());

    // Refusing the offer ends the run, which sets up the second half: the same pause message sent
    // after the end.
    post("continueGame", "NO");
    EXPECT_FALSE(view().continueDialog());
    EXPECT_TRUE(view().ended());
    EXPECT_TRUE(if_game_over);
    post("PAUSE_Game", "YES");
    EXPECT_FALSE(view().paused());
    // The director is asked as well as the battle, since a pause at that level would stop the
    // whole stage.
    EXPECT_FALSE(engine::Director::instance().isPaused());
}

TEST_F(BattleSceneTest, ContinueReplaysTheCurrentWaveAtFullLife) {
    startBattle(0, 0);
    // Long enough for the first group, which is due within six seconds, to be on the field.
    advance(8);
    ASSERT_FALSE(view().liveMonsters().empty());
    const int wave = view().waves().waveIndex();
    // The damage equals the life left, which brings it to exactly zero.
    services().hurtCar(Hero::_life);   // the car's life runs out: the continue is offered
    ASSERT_TRUE(view().continueDialog());
    EXPECT_FALSE(view().ended());
    // Wave numbers in the log count from 1, as in every other battle line.
    EXPECT_TRUE(log.contains("battle: continue offered in wave " + std::to_string(wave + 1) + " of"));
    post("continueGame", "YES");

    EXPECT_FALSE(view().continueDialog());
    EXPECT_FALSE(if_game_over);
    EXPECT_EQ(view().waves().waveIndex(), wave);
    EXPECT_EQ(Hero::_life, HERO_TOTAL_LIFE);
    // The monsters of the interrupted wave are gone. The wave then starts over, so its first group
    // needs its six seconds again.
    EXPECT_TRUE(view().liveMonsters().empty());
    EXPECT_TRUE(log.contains("battle: continued, wave " + std::to_string(wave + 1) + " of"));
    advance(6.1);
    EXPECT_FALSE(view().liveMonsters().empty());
}

TEST_F(BattleSceneTest, AFieldClearedUnderTheContinueOfferStartsNoWaveAndTheContinueBringsItOnce) {
    // Made before the battle starts and held to the end of the test. With one group to a wave, the
    // number of live monsters after 6.1 s can be compared with the size of the whole wave.
    const vktest::OneGroupWavesInTheFirstLevel oneGroupWaves;
    startBattle(0, 0);
    keepCarStanding();
    advance(6.1);
    const int wave = view().waves().waveIndex();
    run().showContinueDialog();
    // A copy, because erasing changes the live list during the loop. Its references also keep the
    // monsters alive until the loop is done.
    const std::vector<engine::RefPtr<Monster>> field = view().liveMonsters();
    for (const engine::RefPtr<Monster>& monster : field) {
        monster->disappear();
        // eraseLiveMonster reports whether the list has become empty, so the handler runs once,
        // for the last monster, while the offer is still open.
        if (services().eraseLiveMonster(monster.get())) services().fieldClearedHandler();
    }
    EXPECT_EQ(view().waves().waveIndex(), wave);

    post("continueGame", "YES");
    advance(6.1);
    EXPECT_EQ(view().waves().waveIndex(), wave);
    // A wave started both by the cleared field and by the continue would put twice this number on
    // the field.
    EXPECT_EQ(static_cast<int>(view().liveMonsters().size()), view().waves().waveCounts()[static_cast<std::size_t>(wave)]);
}

TEST_F(BattleSceneTest, OutsideTheCampaignTheContinueOfferEndsTheRun) {
    startBattle(TEACH_LEVEL_SCENE_ID, 0);
    // The tutorial stands for the modes without an offer: the same call ends the run at once and
    // waits for no answer.
    run().showContinueDialog();
    EXPECT_FALSE(view().continueDialog());
    EXPECT_TRUE(view().ended());
}

// Seconds of battle time on either side of the pause. The run it is compared with plays both in
// one go: 4 + 5 = 9 s for the level and 15 + 10 = 25 s for the endless run.
struct PauseCase {
    unsigned sceneIdx;
    double before;
    double after;
};
// Printed by name in test lists and failures, not as raw bytes.
[[maybe_unused]] static void PrintTo(const PauseCase& c, std::ostream* out) { *out << "{" << "sceneIdx=" << c.sceneIdx << ", before=" << c.before << ", after=" << c.after << "}"; }


class BattlePauseTest : public BattleFixture, public ::testing::WithParamInterface<PauseCase> {};

// Monsters walking (actions), pending spawns (layer actions) and the endless wave timer all stand still
// while the pause dialog is open, and pick up exactly where they were.
TEST_P(BattlePauseTest, PauseFreezesEverythingAndResumeContinuesExactly) {
    const PauseCase c = GetParam();
    engine::Settings::instance().setInt("level_big", 4);

    // First the reference run without a pause. Both runs use seed 7, so their monsters can be
    // compared position by position.
    restartBattle(c.sceneIdx, 0, 7);
    advance(c.before + c.after);
    const std::vector<engine::Vec2> unpaused = monsterPositions();
    const int unpausedWave = view().waves().waveIndex();

    restartBattle(c.sceneIdx, 0, 7);
    advance(c.before);
    const std::vector<engine::Vec2> atPause = monsterPositions();
    // With nobody on the field, the comparison during the pause would pass without showing
    // anything.
    ASSERT_FALSE(atPause.empty());
    run().pauseGame();
    ASSERT_TRUE(view().paused());
    // Longer than the rest of the run in either case, so a timer that kept going would have had
    // time to show itself. The comparison is exact, with no tolerance.
    advance(30);
    EXPECT_EQ(monsterPositions(), atPause);
    engine::Node* resume = engine::findByName(engine::findFirstOfType<PauseScene>(&layer()), "gobtn");
    ASSERT_NE(resume, nullptr);
    // Resumes as a player would, by a tap on the middle of the button, so the dialog's own way out
    // is tested along with the battle's.
    tap(resume->convertToWorldSpace({resume->contentSize().width / 2, resume->contentSize().height / 2}));
    EXPECT_FALSE(view().paused());
    EXPECT_EQ(dialogsOn(&layer()), 0);
    advance(c.after);

    EXPECT_EQ(view().waves().waveIndex(), unpausedWave);
    // Checked first and fatally, so a missing or extra monster is reported as a count before the
    // positions are compared.
    ASSERT_EQ(monsterPositions().size(), unpaused.size());
    EXPECT_EQ(monsterPositions(), unpaused);
}

INSTANTIATE_TEST_SUITE_P(Modes, BattlePauseTest,
                         ::testing::Values(PauseCase{0, 4, 5}, PauseCase{ENDLESS_LEVEL_SCENE_ID, 15, 10}));

TEST_F(BattleSceneTest, GameOverRunsOnce) {
    startBattle(0, 0);
    run().GameOver();
    run().GameOver();
    // The overload or default with an argument must be held back by the same guard as the plain
    // call. Three calls leave one log line and one dialog.
    run().GameOver(0);
    EXPECT_EQ(log.count("battle: run over"), 1);
    EXPECT_EQ(dialogsOn(&layer()), 1);
    EXPECT_TRUE(view().ended());
    EXPECT_TRUE(if_game_over);
    EXPECT_TRUE(log.contains("gold earned"));
}

TEST_F(BattleSceneTest, GameOverFreezesTheField) {
    startBattle(0, 0);
    advance(8);
    ASSERT_FALSE(view().liveMonsters().empty());
    run().GameOver();
    // Taken after the call, so whatever the end itself does to the field is not counted as
    // movement.
    const std::vector<engine::Vec2> atEnd = monsterPositions();
    advance(10);
    EXPECT_EQ(monsterPositions(), atEnd);
}

// Neither the continue offer nor the end lets an iced monster thaw and walk on, or a burning one burn on.
TEST_F(BattleSceneTest, FreezingTheFieldStopsThawsAndBurns) {
    for (const bool end : {false, true}) {
        SCOPED_TRACE(end ? "end of the run" : "continue offer");
        // Seed 3 in both rounds gives each the same monsters to begin with, and the assertion
        // below makes sure at least two of them walk.
        restartBattle(0, 0, 3);
        keepCarStanding();
        advance(8);
        std::vector<Monster*> walkers;
        for (const engine::RefPtr<Monster>& monster : view().liveMonsters()) {
            // Flying kinds are left out, so the ice and the fire are both put on monsters that
            // walk.
            if (!monsterInfo[static_cast<std::size_t>(monster->type)].isFlying) walkers.push_back(monster.get());
        }
        ASSERT_GE(walkers.size(), 2u);
        Monster* iced = walkers[0];
        Monster* burning = walkers[1];
        iced->freeze(1);
        burning->beHitExt(1, true);
        if (end) {
            run().GameOver();
        } else {
            run().showContinueDialog();
        }
        // Read after the field has been frozen, so the damage of the hit itself is already in the
        // number and only later burning could change it.
        const engine::Vec2 icedAt = iced->getPosition();
        const int burningLife = burning->life;
        advance(5);
        EXPECT_EQ(iced->getPosition(), icedAt);
        EXPECT_EQ(burning->life, burningLife);
    }
}

// The state of a run at the moment it ends and the word the log must give for it. The life is what
// the car has left, not the damage done to it.
struct RunEndCase {
    unsigned sceneIdx;
    bool lastWave;
    int life;   // of HERO_TOTAL_LIFE
    const char* result;
};
// Printed by name in test lists and failures, not as raw bytes.
[[maybe_unused]] static void PrintTo(const RunEndCase& c, std::ostream* out) { *out << "{" << "sceneIdx=" << c.sceneIdx << ", lastWave=" << c.lastWave << ", life=" << c.life << ", result=" << c.result << "}"; }


class BattleEndTest : public BattleFixture, public ::testing::WithParamInterface<RunEndCase> {};

TEST_P(BattleEndTest, WinningNeedsTheLastWaveAndTheCarStanding) {
    const RunEndCase c = GetParam();
    startBattle(c.sceneIdx, 0);
    // Jumps there without playing the waves between; cases without the jump end in the first wave.
    if (c.lastWave) waves().skipToLastWave();
    // The bar shows whole percents: a car with a few points left shows an empty bar.
    if (c.life < HERO_TOTAL_LIFE) services().hurtCar(HERO_TOTAL_LIFE - c.life);
    // The result depends on this exact value, so a hit that took more or less than asked stops the
    // test here.
    ASSERT_EQ(Hero::_life, c.life);
    run().GameOver();
    EXPECT_TRUE(log.contains(std::string("battle: run over, ") + c.result));
}

// The cases change one condition at a time: 4 points of life still win and 0 lose, full life
// before the last wave loses, and an endless run counts as lost even with both conditions met.
INSTANTIATE_TEST_SUITE_P(Results, BattleEndTest,
                         ::testing::Values(RunEndCase{0, true, HERO_TOTAL_LIFE, "won"}, RunEndCase{0, true, 0, "lost"},
                                           RunEndCase{0, true, 4, "won"}, RunEndCase{0, false, HERO_TOTAL_LIFE, "lost"},
                                           RunEndCase{TEACH_LEVEL_SCENE_ID, true, HERO_TOTAL_LIFE / 2, "won"},
                                           RunEndCase{ENDLESS_LEVEL_SCENE_ID, true, HERO_TOTAL_LIFE, "lost"}));

TEST_F(BattleSceneTest, TheOwnedRockAndFenceStandInFrontOfTheCar) {
    struct Case {
        int rockLevel;
        int fenceLevel;
    };
    for (const Case c : {Case{0, 0}, Case{1, 0}, Case{0, 2}, Case{3, 1}}) {
        SCOPED_TRACE(testing::Message() << "rock " << c.rockLevel << ", fence " << c.fenceLevel);
        // Both levels are written before the start of each round, including the zeros, which would
        // otherwise keep the value of the round before.
        engine::Settings::instance().setInt(def_lv[0], c.rockLevel);
        engine::Settings::instance().setInt(def_lv[3], c.fenceLevel);
        startBattle(0, 0);
        // Looked up again in each round, because startBattle replaces the battle and its UI tree.
        const engine::Node* rock = engine::findByTag(view().uiRoot(), GAME_UI_TAG_ROCK);
        const engine::Node* fence = engine::findByTag(view().uiRoot(), GAME_UI_TAG_FENCE);
        ASSERT_NE(rock, nullptr);
        ASSERT_NE(fence, nullptr);
        // The node is there at level 0 too and is only hidden, so the test asks for visibility and
        // not for a missing node.
        EXPECT_EQ(rock->isVisible(), c.rockLevel > 0);
        EXPECT_EQ(fence->isVisible(), c.fenceLevel > 0);
    }
}

TEST_F(BattleSceneTest, ClearingTheLastWaveWinsAfterTheCoinsFly) {
    startBattle(0, 0);
    layer().stopAllActions();   // no monster of the first wave is still to come
    waves().skipToLastWave();
    // Called directly, as if the last monster had just been removed. The two advances then bracket
    // the delay: still running after 4.2 s, ended by 4.4 s.
    services().fieldClearedHandler();
    advance(4.2);
    EXPECT_FALSE(view().ended());
    advance(0.2);
    EXPECT_TRUE(view().ended());
    EXPECT_TRUE(log.contains("battle: run over, won"));
}

TEST_F(BattleSceneTest, ClearingAnEarlierWaveStartsTheNext) {
    startBattle(0, 0);
    // With a single wave, clearing the field would win the level instead of starting another wave.
    ASSERT_GT(view().waves().waveCounts().size(), 1u);
    services().fieldClearedHandler();
    EXPECT_EQ(view().waves().waveIndex(), 1);
    EXPECT_TRUE(log.contains("battle: wave 1 of " + std::to_string(view().waves().waveCounts().size()) + " cleared"));
    // Longer than the 4.4 s within which a cleared last wave ends the run, so an early win would
    // show by now.
    advance(5);
    EXPECT_FALSE(view().ended());
}

TEST_F(BattleSceneTest, ATutorialWaveClearedAtOnceStillShowsItsTipAndTheNextWaveItsOwn) {
    startBattle(TEACH_LEVEL_SCENE_ID, 0);
    ASSERT_EQ(view().waves().waveIndex(), 0);
    // The times add up from here. The wave is cleared at about 0.5 s, the tip of wave 0 must be
    // showing at 4.2 s although wave 1 is already current, and by 4.7 s the tip must be that of
    // wave 1.
    advance(0.5);
    services().fieldClearedHandler();   // the first bee shot down at once
    ASSERT_EQ(view().waves().waveIndex(), 1);
    advance(3.7);
    ASSERT_NE(view().tipsSprite(), nullptr) << "the first wave's tip, tap to shoot";
    EXPECT_TRUE(view().tipsSprite()->isVisible());
    EXPECT_EQ(view().tipsWave(), 0);
    advance(0.5);
    EXPECT_EQ(view().tipsWave(), 1);
    // The guide finger exists in the tutorial but must be hidden by the time the second tip is up.
    ASSERT_NE(view().guideFinger(), nullptr);
    EXPECT_FALSE(view().guideFinger()->isVisible());
}

TEST_F(BattleSceneTest, TheTutorialSkipButtonEndsTheRun) {
    startBattle(TEACH_LEVEL_SCENE_ID, 0);
    const engine::Node* skip = engine::findByName(&layer(), TUTORIAL_SKIP_BUTTON_NAME);
    ASSERT_NE(skip, nullptr);
    tap(skip->convertToWorldSpace({skip->contentSize().width / 2, skip->contentSize().height / 2}));
    // The tap on skip does not end the run by itself; it puts up a question, and only the yes
    // does.
    Question* question = engine::findFirstOfType<Question>(&layer());
    ASSERT_NE(question, nullptr);
    tap(question->yesPosition());
    EXPECT_TRUE(view().ended());
}

TEST_F(BattleSceneTest, TheTutorialSkipButtonSitsOffTheFieldAndAsksOnceBeforeItEnds) {
    startBattle(TEACH_LEVEL_SCENE_ID, 0);
    const engine::Node* skip = engine::findByName(&layer(), TUTORIAL_SKIP_BUTTON_NAME);
    ASSERT_NE(skip, nullptr);
    // Built from the button's origin in world space and its content size, so the right edge can be
    // compared with the x where shooting touches begin.
    const engine::Rect box{skip->convertToWorldSpace({0, 0}), skip->contentSize()};
    EXPECT_LE(box.maxX(), SHOOT_MIN_TOUCH_X) << "a low shot on the field cannot press it";
    const engine::Vec2 at{box.midX(), box.midY()};

    tap(at);
    Question* question = engine::findFirstOfType<Question>(&layer());
    ASSERT_NE(question, nullptr);
    EXPECT_TRUE(engine::Director::instance().isPaused());
    // The question takes this tap or ignores it; either way the run must go on.
    tap(at);   // a second tap on skip while it asks
    EXPECT_FALSE(view().ended());
    tap(question->noPosition());
    // One frame, so the answered question has left the layer before it is looked for.
    step();
    EXPECT_EQ(engine::findFirstOfType<Question>(&layer()), nullptr);
    EXPECT_FALSE(engine::Director::instance().isPaused());
    EXPECT_FALSE(view().ended());

    // After a no the button must work again, so the same place is tapped and a new question is
    // looked up; the old pointer must not be used.
    tap(at);
    question = engine::findFirstOfType<Question>(&layer());
    ASSERT_NE(question, nullptr);
    tap(question->yesPosition());
    EXPECT_TRUE(view().ended());
    // The question paused the director, and the yes must release it as the no did.
    EXPECT_FALSE(engine::Director::instance().isPaused());
}

// A screen width and the x expected for the clock on it. The wide case is about the middle of the
// screen, 1365.33 / 2 = 682.67, which is within the tolerance of 683; the 1024 case is 567, to the
// right of its middle at 512.
struct ClockCase {
    float screenWidth;
    float x;
};
// Printed by name in test lists and failures, not as raw bytes.
[[maybe_unused]] static void PrintTo(const ClockCase& c, std::ostream* out) { *out << "{" << "screenWidth=" << c.screenWidth << ", x=" << c.x << "}"; }


class BattleClockTest : public BattleFixture, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(BattleClockTest, TheEndlessClockSitsByTheScreenWidthAndCountsSeconds) {
    // Replaces the width set in SetUp, and does so before the battle places its clock.
    AppState::_ScreenSize = {GetParam().screenWidth, 768};
    engine::Settings::instance().setInt("level_big", 2);
    startBattle(ENDLESS_LEVEL_SCENE_ID, 0);
    // No shots are fired during the 65 s below, so without this the monsters' hits could end the
    // run before the clock is read.
    keepCarStanding();
    ASSERT_NE(view().clockLabel(), nullptr);
    EXPECT_NEAR(view().clockLabel()->positionX(), GetParam().x, 0.5f);
    advance(65);
    std::string expected;
    // 65 s is one minute and five seconds. The expected text comes from the same formatter, so the
    // test checks the count and not the layout of the digits.
    Utils::getFormatString4Time(0, 1, 5, expected);
    EXPECT_EQ(view().clockLabel()->string(), expected);
}

INSTANTIATE_TEST_SUITE_P(Screens, BattleClockTest,
                         ::testing::Values(ClockCase{1024, 567}, ClockCase{1365.33f, 683}));

TEST_F(BattleSceneTest, TheEndlessBackgroundOfTier2IsAnyOfTheFirstThree) {
    engine::Settings::instance().setInt("level_big", 4);
    std::set<std::string> seen;
    // Seeds spread over all 31 bits: lrand48's first draws after small, close seeds barely differ.
    for (long i = 1; i <= 30; ++i) {
        // The mask keeps the low 31 bits of the product: i = 1 gives 506952113 and i = 2 gives
        // 1013904226.
        restartBattle(ENDLESS_LEVEL_SCENE_ID, 0, (i * 2654435761L) & 0x7fffffff);
        // Four pictures are tried although three are expected, so a run that showed bg3 would add
        // a fourth name and fail the comparison.
        for (int b = 0; b < 4; ++b) {
            const std::string path = "game/bg" + std::to_string(b) + ".jpg";
            // The background is recognised by its texture, which must be the very one the cache
            // returns for the path.
            if (view().background()->texture() == engine::TextureCache::instance().addImage(path)) seen.insert(path);
        }
    }
    // Equality asks for two things: each of the three turns up at least once in the 30 runs, and
    // bg3 does not.
    EXPECT_EQ(seen, (std::set<std::string>{"game/bg0.jpg", "game/bg1.jpg", "game/bg2.jpg"}));
}

// The log a designer follows: the same seed gives the same run, line for line.
TEST_F(BattleSceneTest, TheSameSeedGivesTheSameRunLog) {
    auto runLog = [this] {
        // Cleared before the restart, so the lines written while the battle starts are compared
        // too.
        log.clear();
        restartBattle(0, 4, 11);
        advance(45);
        std::vector<std::string> lines;
        for (const std::string& line : log.lines()) {
            // rfind with position 0 can match only at the start of the line, so this keeps lines
            // that begin with either prefix.
            if (line.rfind("waves:", 0) == 0 || line.rfind("battle:", 0) == 0) lines.push_back(line);
        }
        return lines;
    };
    const std::vector<std::string> first = runLog();
    // Two empty logs would also be equal, so the first run must have written a fair number of
    // lines.
    EXPECT_GT(first.size(), 5u);
    EXPECT_EQ(runLog(), first);
}

TEST_F(BattleSceneTest, QuickStartPlaysTheAskedLevelOrTier) {
    // Chapter and level are counted from 1 in the request and from 0 in the battle: chapter 2,
    // level 3 plays scene 1, level 2. Chapter 9 falls back to 0, 0 with a log line, and endless
    // tier 3 plays scene 2.
    struct Case {
        GAME_MODE mode;
        int chapter;
        int level;
        unsigned scene;
        unsigned levelIdx;
    };
    const Case cases[] = {
        {GAME_MODE_NORMAL, 2, 3, 1, 2},
        {GAME_MODE_NORMAL, 9, 0, 0, 0},
        {GAME_MODE_ENDLESS, 0, 3, 2, 0},
        {GAME_MODE_TEACH, 0, 0, 0, 0},
    };
    runEmptyScene();
    for (const Case& c : cases) {
        vk::quickStartBattle(c.mode, c.chapter, c.level);
        step();
        // Quick start does not go through the fixture, so battle and the handles are not set. The
        // battle is looked up on the stage, and the local view hides the fixture's method of that
        // name.
        const std::optional<vk::BattleView> started = runningBattle();
        ASSERT_TRUE(started);
        const vk::BattleView& view = *started;
        EXPECT_EQ(view.mode(), c.mode);
        EXPECT_EQ(view.sceneIndex(), c.scene);
        EXPECT_EQ(view.levelIndex(), c.levelIdx);
    }
    EXPECT_TRUE(log.contains("quick start: chapter 9 is not 1..4"));
}

}  // namespace vktest
