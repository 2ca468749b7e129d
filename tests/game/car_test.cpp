/*
 * Checks the car's life in a battle: how it is put together from the defences bought, and how
 * hits, healing and a continue change it. The profile's defence levels are read when a battle
 * starts, so tests set them first and then act through services(). Hits and heals change
 * Hero::_life, and the view is then compared with it: label, bar and the car's animation. Life,
 * total and defence tables are shared beyond a single test, so whatever a test overwrites must be
 * set anew or put back.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <climits>
#include <string>

#include "engine/base/settings.h"
#include "engine/media/armature.h"
#include "engine/media/label_atlas.h"
#include "engine/media/loading_bar.h"
#include "engine/media/texture_cache.h"
#include "engine/media/ui_lookup.h"
#include "engine/scene/notification_center.h"
#include "game/battle/battle_constants.h"
#include "game/battle/hero.h"
#include "game/battle/run_control.h"
#include "game/common/utils.h"
#include "game/economy/profile.h"
#include "game/equipment/battle_services.h"
#include "game/equipment/equip_tables.h"
#include "tests/game/battle_fixture.h"

namespace {

constexpr int ROCK = 0;
constexpr int IRON_PLATE = 1;

// Loaded through the same cache as the bar's own pictures, so one path gives one texture and
// expectBar can compare pointers.
engine::Texture* barPicture(bool red) {
    return engine::TextureCache::instance().addImage(red ? "publish/game/blood_red.png" : "publish/game/blood.png");
}

// Formats the number with the game's own helper, so the label is compared with its grouped form
// and not with bare digits.
std::string grouped(int value) {
    std::string text;
    Utils::getFormatString4Num(value, text);
    return text;
}

}  // namespace

namespace vktest {

class CarTest : public BattleFixture {
protected:
    // A campaign battle of level 1-1 with the given defence levels bought before it starts.
    void startWithDefences(int rockLevel, int plateLevel) {
        // Both levels are written before the battle starts, because the total life is worked out
        // at the start and not changed by a later purchase.
        vk::profile::setDefenceLevel(ROCK, rockLevel);
        vk::profile::setDefenceLevel(IRON_PLATE, plateLevel);
        startBattle(0, 0);
        ASSERT_NE(battle, nullptr);
        ASSERT_NE(view().bloodBar(), nullptr);
        ASSERT_NE(view().carArmature(), nullptr);
    }

    void expectBar(bool red, float percent) {
        EXPECT_EQ(view().bloodBar()->texture(), barPicture(red));
        EXPECT_FLOAT_EQ(view().bloodBar()->percent(), percent);
    }
};

// Level 0 means that the defence is not owned.
struct DefenceCase {
    int rockLevel;
    int plateLevel;
    const char* intactLook;
};
// Printed by name in test lists and failures, not as raw bytes.
[[maybe_unused]] static void PrintTo(const DefenceCase& c, std::ostream* out) { *out << "{" << "rockLevel=" << c.rockLevel << ", plateLevel=" << c.plateLevel << ", intactLook=" << c.intactLook << "}"; }


class CarDefenceTest : public CarTest, public ::testing::WithParamInterface<DefenceCase> {};

TEST_P(CarDefenceTest, LifeIsTheBasePlusEachOwnedDefence) {
    const DefenceCase c = GetParam();
    startWithDefences(c.rockLevel, c.plateLevel);

    // Table entries count from 0 and levels from 1, so level 2 reads entry 1. Level 0 has to be
    // skipped, as it would read before the table's start.
    int expected = HERO_BASE_LIFE;
    if (c.rockLevel > 0) expected += ROCK_INFO[static_cast<std::size_t>(c.rockLevel - 1)];
    if (c.plateLevel > 0) expected += PLATE_INFO[static_cast<std::size_t>(c.plateLevel - 1)];
    EXPECT_EQ(HERO_TOTAL_LIFE, expected);
    EXPECT_EQ(Hero::_life, expected);
    EXPECT_EQ(view().carLifeLeft(), expected);
    EXPECT_EQ(view().lifeLabel()->string(), grouped(expected));
    EXPECT_EQ(view().ironPlateFitted(), c.plateLevel > 0);
    EXPECT_EQ(view().carArmature()->currentMovementName(), c.intactLook);
    // The untouched car stands on a paused animation; a hit sets it playing.
    EXPECT_TRUE(view().carArmature()->isAnimationPaused());
    expectBar(false, 100);
}

// The plate alone decides the look: a car with just the rock still shows cargood. The last case
// takes both defences at their highest level, the end of each table.
INSTANTIATE_TEST_SUITE_P(Defences, CarDefenceTest,
                         ::testing::Values(DefenceCase{0, 0, "cargood"}, DefenceCase{2, 0, "cargood"},
                                           DefenceCase{0, 1, "defendcargood"}, DefenceCase{2, 1, "defendcargood"},
                                           DefenceCase{ROCK_LV_CNT, PLATE_LV_CNT, "defendcargood"}));

TEST_F(CarTest, ADefenceBoughtDuringARunCountsFromTheNextRun) {
    startWithDefences(0, 0);
    vk::profile::setDefenceLevel(ROCK, 1);
    // The profile already holds the new level, but the running battle keeps its total until the
    // next start.
    EXPECT_EQ(HERO_TOTAL_LIFE, HERO_BASE_LIFE);
    startBattle(0, 0);
    EXPECT_EQ(HERO_TOTAL_LIFE, HERO_BASE_LIFE + ROCK_INFO[0]);
}

TEST_F(CarTest, HugeDefenceValuesGiveTheLargestLife) {
    // The tables can be changed and are shared, so copies are kept to put them back at the end.
    const auto rock = ROCK_INFO;
    const auto plate = PLATE_INFO;
    ROCK_INFO[0] = INT_MAX;
    PLATE_INFO[0] = INT_MAX;
    startWithDefences(1, 1);
    // The base life plus two such values does not fit an int. The sum has to stop at INT_MAX;
    // wrapped round, it could leave the car with a negative life.
    EXPECT_EQ(HERO_TOTAL_LIFE, INT_MAX);
    services().hurtCar(100);
    EXPECT_EQ(Hero::_life, INT_MAX - 100);
    ROCK_INFO = rock;
    PLATE_INFO = plate;
}

// Exactly half counts as damaged. With no plate the total is 1000, so 501 left shows the intact
// look and 500 the damaged one.
struct LookCase {
    int plateLevel;
    int leftAboveHalf;   // life after the hit minus half the total
    const char* look;
};
// Printed by name in test lists and failures, not as raw bytes.
[[maybe_unused]] static void PrintTo(const LookCase& c, std::ostream* out) { *out << "{" << "plateLevel=" << c.plateLevel << ", leftAboveHalf=" << c.leftAboveHalf << ", look=" << c.look << "}"; }


class CarLookTest : public CarTest, public ::testing::WithParamInterface<LookCase> {};

TEST_P(CarLookTest, AHitShowsTheIntactLookAboveHalfLifeAndTheDamagedOneBelow) {
    const LookCase c = GetParam();
    startWithDefences(0, c.plateLevel);
    const int left = HERO_TOTAL_LIFE / 2 + c.leftAboveHalf;
    // Set 100 above the wanted rest, so that the hit of 100 lands exactly on it.
    Hero::_life = left + 100;

    services().hurtCar(100);

    EXPECT_EQ(Hero::_life, left);
    EXPECT_EQ(view().carArmature()->currentMovementName(), c.look);
    EXPECT_FALSE(view().carArmature()->isLooping());
    EXPECT_FALSE(view().carArmature()->isAnimationPaused());
    EXPECT_EQ(view().lifeLabel()->string(), grouped(left));
    // Waits for the red flash to end before the bar's picture is checked. The percentage is cut to
    // a whole number: 501 of 1000 gives 50, the same as 500.
    advance(0.5);
    expectBar(false, static_cast<float>(left * 100 / HERO_TOTAL_LIFE));
}

INSTANTIATE_TEST_SUITE_P(Looks, CarLookTest,
                         ::testing::Values(LookCase{0, 1, "cargood"}, LookCase{0, 0, "cardamage"},
                                           LookCase{1, 1, "defendcargood"}, LookCase{1, 0, "defendcardamage"}));

TEST_F(CarTest, AHitFlashesTheBarRedTwiceAndAHitDuringTheFlashRestartsIt) {
    startWithDefences(0, 0);
    // 200 off 1000 leaves 80 percent. The bar shows this value from the start of the flash, and
    // just the picture alternates: red, plain, red, plain.
    services().hurtCar(200);
    const float first = 80;
    // Sampled between the 0.1 s steps of the flash.
    advance(0.05);
    expectBar(true, first);
    advance(0.1);
    expectBar(false, first);
    advance(0.1);
    expectBar(true, first);
    advance(0.1);
    expectBar(false, first);

    services().hurtCar(100);
    const float second = 70;
    advance(0.05);
    expectBar(true, second);
    advance(0.1);
    expectBar(false, second);
    // This hit comes 0.15 s into the second flash, in its plain part, and must turn the bar red
    // again with the new value.
    services().hurtCar(100);
    const float third = 60;
    advance(0.05);
    expectBar(true, third);
    advance(0.5);
    expectBar(false, third);
}

// The parameter is the percentage the bar must end on: 0 for a destroyed car, 100 after a
// continue.
class CarBarTest : public CarTest, public ::testing::WithParamInterface<unsigned> {};

TEST_P(CarBarTest, EmptyAndFullAreSetAtOnceWithoutAFlash) {
    startWithDefences(0, 0);
    services().hurtCar(300);
    step();
    // Mid-flash the car is destroyed (the bar empties), and for the full bar a continue is bought.
    services().hurtCar(Hero::_life);
    if (GetParam() == 100u) run().continueGame();
    expectBar(false, static_cast<float>(GetParam()));
    // The first hit's flash must be stopped, not just painted over, or its next step would change
    // the picture again. The wait and second check cover the same thing over time.
    EXPECT_EQ(view().bloodBar()->numberOfRunningActions(), 0u);
    advance(0.5);
    expectBar(false, static_cast<float>(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Percents, CarBarTest, ::testing::Values(0u, 100u));

// The heal is unsigned and may be far larger than the total: 2,000,000,000 on a life of 1 still
// gives 1000. A life of 0 stays 0 whatever the heal.
struct HealCase {
    int life;
    unsigned heal;
    int healed;
};
// Printed by name in test lists and failures, not as raw bytes.
[[maybe_unused]] static void PrintTo(const HealCase& c, std::ostream* out) { *out << "{" << "life=" << c.life << ", heal=" << c.heal << ", healed=" << c.healed << "}"; }


class CarHealTest : public CarTest, public ::testing::WithParamInterface<HealCase> {};

TEST_P(CarHealTest, HealingIsCappedAtTheFullLifeAndNeverRevivesADestroyedCar) {
    const HealCase c = GetParam();
    startWithDefences(0, 0);
    Hero::_life = c.life;
    services().healCar(c.heal);
    EXPECT_EQ(Hero::_life, c.healed);
    // For a destroyed car the life alone is checked, since a refused heal has no new value to
    // show.
    if (c.life > 0) {
        EXPECT_EQ(view().lifeLabel()->string(), grouped(c.healed));
        expectBar(false, static_cast<float>(c.healed * 100 / HERO_TOTAL_LIFE));
        EXPECT_EQ(view().bloodBar()->numberOfRunningActions(), 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(Heals, CarHealTest,
                         ::testing::Values(HealCase{900, 300, 1000}, HealCase{500, 300, 800},
                                           HealCase{1000, 300, 1000}, HealCase{1, 2'000'000'000u, 1000},
                                           HealCase{0, 300, 0}));

TEST_F(CarTest, HealingStopsAFlashSoTheBarKeepsTheHealedValue) {
    startWithDefences(0, 0);
    services().hurtCar(500);
    advance(0.05);
    // The heal comes while the bar is red. 500 left plus 300 is 800, so the bar must turn plain at
    // 80 percent and stay there.
    services().healCar(300);
    advance(0.5);
    expectBar(false, 80);
}

TEST_F(CarTest, HealingPillsFlyToTheLifePanel) {
    startWithDefences(0, 0);
    const engine::Node* panel = engine::findByTag(view().uiRoot(), GAME_UI_TAG_LIFE_PANEL);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(services().lifeBarPosition(), panel->position());
}

// What the mode does with a destroyed car: offer a continue or end the run at once. Exactly one of
// the two must happen.
struct HandOverCase {
    unsigned sceneIdx;
    bool offersContinue;
};
// Printed by name in test lists and failures, not as raw bytes.
[[maybe_unused]] static void PrintTo(const HandOverCase& c, std::ostream* out) { *out << "{" << "sceneIdx=" << c.sceneIdx << ", offersContinue=" << c.offersContinue << "}"; }


class CarHandOverTest : public CarTest, public ::testing::WithParamInterface<HandOverCase> {};

TEST_P(CarHandOverTest, TheHitThatEmptiesTheLifeHandsOverToTheContinueOffer) {
    const HandOverCase c = GetParam();
    startBattle(c.sceneIdx, 0);
    ASSERT_NE(battle, nullptr);
    Hero::_life = 15;

    // 20 off a life of 15 must stop at 0 and not go to -5.
    services().hurtCar(20);

    EXPECT_EQ(Hero::_life, 0);
    EXPECT_FLOAT_EQ(view().bloodBar()->percent(), 0);
    EXPECT_EQ(static_cast<bool>(view().continueDialog()), c.offersContinue);
    EXPECT_EQ(view().ended(), !c.offersContinue);
    EXPECT_EQ(log.count("battle: the car is destroyed"), 1);

    // A further hit on the destroyed car is ignored. The log count shows that the hand-over is not
    // run a second time.
    services().hurtCar(20);
    EXPECT_EQ(Hero::_life, 0);
    EXPECT_EQ(log.count("battle: the car is destroyed"), 1);
}

INSTANTIATE_TEST_SUITE_P(Modes, CarHandOverTest,
                         ::testing::Values(HandOverCase{0, true}, HandOverCase{TEACH_LEVEL_SCENE_ID, false},
                                           HandOverCase{ENDLESS_LEVEL_SCENE_ID, false}));

TEST_F(CarTest, AContinueRestoresTheFullLifeAndTheIntactCar) {
    startWithDefences(1, 1);
    Hero::_life = 10;
    services().hurtCar(10);
    ASSERT_TRUE(view().continueDialog());

    // The answer is posted directly, so this tests the car's recovery apart from the dialog's
    // button.
    engine::NotificationCenter::instance().post("continueGame", engine::TextObject::create("YES"));

    EXPECT_EQ(Hero::_life, HERO_TOTAL_LIFE);
    expectBar(false, 100);
    EXPECT_EQ(view().lifeLabel()->string(), grouped(HERO_TOTAL_LIFE));
    EXPECT_EQ(view().carArmature()->currentMovementName(), "defendcargood");
    EXPECT_TRUE(view().carArmature()->isAnimationPaused());
}

TEST_F(CarTest, TheCarTakesNoHitOnceTheRunHasEnded) {
    startWithDefences(0, 0);
    run().GameOver();
    // A hit worth the whole life would destroy the car in a running battle. After the end it must
    // change nothing and open no offer over the result.
    services().hurtCar(HERO_TOTAL_LIFE);
    EXPECT_EQ(Hero::_life, HERO_TOTAL_LIFE);
    EXPECT_FALSE(view().continueDialog());
}

}  // namespace vktest
