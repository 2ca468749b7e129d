// Monsters on the field: lanes and drawing order, walking time to their stop, roadblocks, the kinds'
// own entries, flying destinations, and monsters removed while their timers and actions are pending.
#include <gtest/gtest.h>

#include "engine/base/random.h"
#include "engine/media/armature.h"
#include "engine/scene/node.h"
#include "game/battle/wave_scheduler.h"
#include "game/equipment/battle_services.h"
#include "game/monsters/monster.h"
#include "game/monsters/monster_constants.h"
#include "tests/game/battle_fixture.h"
#include "tests/game/monster_test_tables.h"

#include <algorithm>
#include <cmath>

namespace {

// Each test puts monsters straight onto the battle layer and moves time itself with advance and
// step, so nothing happens between two checks that the test did not ask for. The helpers do not
// enter a monster: until a test calls enter or summonMonsterEnter it stands at its start with a
// hidden armature.
class MonsterEntryTest : public vktest::BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        // The tables are process-wide records, and a test below writes a walking time into them.
        // Reading them again for each test undoes that, and it is done before the battle starts so
        // that the battle sees the shipped values.
        vktest::reloadMonsterTables();
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs on a battle
        // that did not start.
        ASSERT_NE(startBattle(0, 0), nullptr);
        // The level's own waves stay out of the way of the monsters under test.
        layer().stopAllActions();
    }

    // A monster of the kind on the battle layer, entered, held by the test.
    Monster* spawn(MONSTER_TYPE kind, int y, int x = -1) {
        // A negative x means that none was given: the monster then takes its own start beyond the
        // right edge. From 0 up, x is the start itself, as for a minion summoned at 640.
        Monster* monster = x < 0 ? Monster::create(&services(), kind, y) : Monster::create(&services(), kind, x, y);
        // EXPECT and a null return instead of ASSERT, because the ASSERT macros return without a
        // value and cannot stand in a function that returns a pointer.
        EXPECT_NE(monster, nullptr);
        if (!monster) return nullptr;
        layer().addChild(monster);
        held.emplace_back(monster);
        return monster;
    }

    // A stop sign standing on the road at x.
    void placeRoadblock(float x) {
        // The record goes straight into the list and no monster is told of it. A test therefore
        // places its signs before enter, which plans the way, or calls roadblockHandler itself
        // afterwards. Walkers stop 60 to the right of the sign: one at 520 holds them at 580.
        engine::Node* sign = engine::Node::create();
        sign->setPosition(x, 110);
        layer().addChild(sign);
        vk::RoadblockRecord record;
        record.node = sign;
        record.hitPoints = 100;
        services().roadblockList().push_back(record);
    }

    // The references keep a monster readable after it has disappeared from the layer. A test that
    // wants to see monsters destroyed must not use spawn.
    std::vector<engine::RefPtr<Monster>> held;
};

// One spawn and what it must give: the lane asked for, the height the monster really takes and its
// place in the drawing order.
struct LaneCase {
    MONSTER_TYPE kind;
    int lane;
    int expectedY;   // -1: a flying height
    int expectedZ;
};

// The five lanes from 150 down to 70 give the orders 4 to 8, so a monster lower on the screen is
// drawn over one behind it. Lane 100 is none of the five: its height is kept, but the order falls
// to 9. The dryad boss asked for on lane 150 still stands on 110 with order 6, and the flying
// kinds take order 9 whatever their lane.
TEST_F(MonsterEntryTest, LaneAndKindGiveHeightAndDrawingOrder) {
    const LaneCase cases[] = {
        {MONSTER_ZOMBIE_A, 150, 150, 4}, {MONSTER_ZOMBIE_A, 130, 130, 5}, {MONSTER_ZOMBIE_A, 110, 110, 6},
        {MONSTER_ZOMBIE_A, 90, 90, 7},   {MONSTER_ZOMBIE_A, 70, 70, 8},   {MONSTER_ZOMBIE_A, 100, 100, 9},
        {MONSTER_DRYAD_BOSS, 150, 110, 6}, {MONSTER_BEE, 150, -1, 9},     {MONSTER_EAGLE, 70, -1, 9},
    };
    for (const LaneCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " lane " << c.lane);
        Monster* monster = spawn(c.kind, c.lane);
        ASSERT_NE(monster, nullptr);
        EXPECT_EQ(monster->drawingOrder(), c.expectedZ);
        EXPECT_EQ(monster->armature->localZOrder(), c.expectedZ);
        // The armature is a child of the layer, not of the monster, so its own z order sorts it
        // among the other things on the layer. It also means that removing the monster has to take
        // the armature along, which the last test checks.
        EXPECT_EQ(monster->armature->parent(), &layer());
        EXPECT_FALSE(monster->armature->isVisible());
        const float y = monster->getPosition().y;
        if (c.expectedY < 0) {
            // The height of a flying kind varies from spawn to spawn, so only its band can be
            // checked.
            EXPECT_GE(y, 350);
            EXPECT_LE(y, 600);
        } else {
            EXPECT_EQ(y, c.expectedY);
        }
        // Just beyond the right edge, by half the armature's width.
        EXPECT_EQ(monster->getPosition().x,
                  static_cast<float>(static_cast<int>(1024 + monster->armature->contentSize().width / 2)));
    }
}

// The minion is given an x and must stand exactly there, not beyond the right edge; its lane 130
// still decides the drawing order.
TEST_F(MonsterEntryTest, MonkeyIsDrawnSmallerAndMinionsStartWhereTheyAreSummoned) {
    EXPECT_FLOAT_EQ(spawn(MONSTER_MONKEY, 110)->armature->scale(), 0.8f);
    Monster* minion = spawn(MONSTER_DRYAD_MINION, 130, 640);
    EXPECT_EQ(minion->getPosition(), (engine::Vec2{640, 130}));
    EXPECT_EQ(minion->drawingOrder(), 5);
}

// The armature is drawn at random for each snake, so the test counts over 40 of them. Accepted are
// 6 to 34 black ones; with an even choice a count outside that comes about once in 700,000 runs.
TEST_F(MonsterEntryTest, SnakesUseEitherArmature) {
    int black = 0;
    for (int i = 0; i < 40; ++i) {
        if (spawn(MONSTER_SNAKE, 110)->armature->armatureName() == BLACK_SNAKE_ARMATURE_NAME) ++black;
    }
    EXPECT_GT(black, 5);
    EXPECT_LT(black, 35);
}

// A kind, the x where its walk ends when no roadblock stands in the way, and the movement it must
// play once it is there.
struct WalkCase {
    MONSTER_TYPE kind;
    int stopX;
    const char* attack;
};

// Ground kinds without a howl or a jump: each walks to its stop in the walking time of its distance.
TEST_F(MonsterEntryTest, GroundKindsReachTheirStopInTheirWalkingTime) {
    const WalkCase cases[] = {
        {MONSTER_ZOMBIE_A, 270, "attack"}, {9, 270, "attack"},           {MONSTER_DRYAD_MINION, 270, "attack"},
        {MONSTER_WILD_BOAR, 460, "attack3"}, {MONSTER_WILD_BOAR_2, 460, "attack3"},
    };
    for (const WalkCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind);
        Monster* monster = spawn(c.kind, 130);
        // The distance goes into the walking time as a whole number, so the start is cut to an int
        // here as well.
        const int startX = static_cast<int>(monster->getPosition().x);
        const float seconds = vk::walkTimeFor(c.kind, startX - c.stopX);
        // Walking times are whole seconds, so this asks for at least 2. With 0 the advance by half
        // a second less would be negative, and the check on the way would mean nothing.
        ASSERT_GT(seconds, 1.0f);
        monster->enter();
        EXPECT_TRUE(monster->armature->isVisible());
        EXPECT_EQ(monster->armature->currentMovementName(), "walk");
        // Half a second before the end the monster must still be on the road, and at the end
        // exactly on its stop. Together the two checks catch a walk that is too fast as well as
        // one that is too slow.
        advance(seconds - 0.5);
        EXPECT_GT(monster->getPosition().x, static_cast<float>(c.stopX));
        EXPECT_EQ(monster->getPosition().y, 130);
        advance(0.5);
        EXPECT_EQ(monster->getPosition(), (engine::Vec2{static_cast<float>(c.stopX), 130}));
        // One more frame is allowed for the end of the walk to change the movement to the attack.
        step();
        EXPECT_EQ(monster->armature->currentMovementName(), c.attack);
        // Taken away before the next case, so that a monster already attacking does not share the
        // field with the next walker.
        monster->disappear();
    }
}

// The time is walking time × distance / 754 in whole numbers, 754 being the road from the right
// edge at 1024 to the stop at 270. For 377 that is 12064 / 754 = 16. For 20 it is 640 / 754, which
// truncates to 0: a very short way takes no time at all.
TEST_F(MonsterEntryTest, WalkingTimeFollowsTheIntegerRule) {
    monsterInfo[MONSTER_ZOMBIE_A].walkTime = 32;   // the rule, not the shipped table, is under test
    Monster* zombie = spawn(MONSTER_ZOMBIE_A, 110);
    EXPECT_FLOAT_EQ(zombie->getWalk2EndTime(754), 32.0f);
    EXPECT_FLOAT_EQ(zombie->getWalk2EndTime(377), 16.0f);
    EXPECT_FLOAT_EQ(zombie->getWalk2EndTime(30), 1.0f);   // 960 / 754 truncates to 1
    EXPECT_FLOAT_EQ(zombie->getWalk2EndTime(20), 0.0f);
}

// Sign positions in list order, the monster's start, and the outcome. The expected index is the
// place in that list of the sign which holds the monster, or -1 when it walks on to the car.
struct RoadblockCase {
    std::vector<float> roadblocks;
    int monsterX;
    int expectedStop;   // where the walk ends
    int expectedIndex;
};

// A sign counts only if its stop, 60 to its right, is still to the left of the monster; of those
// that count the nearest wins. From 500, the sign at 480 would mean a stop at 540, already passed,
// so the one at 400 holds the monster at 460. From 570, the stop 580 of the sign at 520 is passed
// too and the walk ends at 270.
TEST_F(MonsterEntryTest, GroundMonstersStopAtTheRoadblockAhead) {
    const RoadblockCase cases[] = {
        {{400, 600}, 500, 460, 0},
        {{520}, 600, 580, 0},
        {{520}, 570, 270, -1},        // already past the stop of that roadblock: walks on to the car
        {{300, 300}, 500, 360, 1},    // a tie goes to the later one
        {{700}, 500, 270, -1},        // behind the monster
        {{400, 480}, 500, 460, 0},    // standing in the nearer sign: the next one is ahead
    };
    for (const RoadblockCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "monster at " << c.monsterX);
        // The list is shared by all cases, and an index left over from the case before would shift
        // the expected ones. The new signs must be listed before enter, which chooses the
        // roadblock.
        services().roadblockList().clear();
        for (float x : c.roadblocks) placeRoadblock(x);
        Monster* monster = spawn(MONSTER_ZOMBIE_A, 110, c.monsterX);
        monster->enter();
        EXPECT_EQ(monster->roadblockIndex, c.expectedIndex);
        EXPECT_EQ(monster->blockedByRoadblock, c.expectedIndex >= 0);
        advance(40);
        EXPECT_EQ(monster->getPosition().x, static_cast<float>(c.expectedStop));
        monster->disappear();
    }
}

// The sign appears while all four are already under way, so the handler has to replace a running
// plan. It is called on each kind by hand; the monkey, the bee and the boss must ignore it.
TEST_F(MonsterEntryTest, APlacedRoadblockStopsWalkersOnlyAndLiftingItSendsThemOn) {
    Monster* zombie = spawn(MONSTER_ZOMBIE_A, 110, 800);
    Monster* monkey = spawn(MONSTER_MONKEY, 110);
    Monster* bee = spawn(MONSTER_BEE, 110);
    Monster* boss = spawn(MONSTER_DRYAD_BOSS, 110);
    for (Monster* m : {zombie, monkey, bee, boss}) m->enter();
    advance(1);
    placeRoadblock(520);
    for (Monster* m : {zombie, monkey, bee, boss}) m->roadblockHandler(0);
    EXPECT_TRUE(zombie->blockedByRoadblock);
    EXPECT_FALSE(monkey->blockedByRoadblock);
    EXPECT_FALSE(bee->blockedByRoadblock);
    EXPECT_FALSE(boss->blockedByRoadblock);
    advance(30);
    EXPECT_EQ(zombie->getPosition().x, 580);

    // The record goes first, so that no sign is left to plan for when the zombie is unblocked. It
    // then walks from 580 to the usual stop at 270.
    services().roadblockList().clear();
    zombie->unblockHandler();
    EXPECT_FALSE(zombie->blockedByRoadblock);
    EXPECT_EQ(zombie->roadblockIndex, -1);
    advance(30);
    EXPECT_EQ(zombie->getPosition().x, 270);
}

TEST_F(MonsterEntryTest, AFrozenWalkerStaysFrozenWhenASignLandsAndStopsAtItAfterTheThaw) {
    Monster* wolf = spawn(MONSTER_WOLF, 110, 900);
    // This sign is placed through the services and no handler is called by hand, so the wolf has
    // to be among the monsters on the field to hear of it.
    putOnField(wolf);
    wolf->enter();
    advance(0.5);
    wolf->freeze(3);
    const float frozenAt = wolf->getPosition().x;
    engine::Node* sign = engine::Node::create();
    sign->setPosition(400, 110);
    layer().addChild(sign);
    services().placeRoadblock(sign, 100, nullptr);   // it lands: the walkers plan their way again
    // The freeze lasts 3 s. After 1.5 s the wolf must neither have moved nor taken up the new
    // plan; the 1.6 s below bring the total to 3.1 s, just past the thaw.
    advance(1.5);
    EXPECT_EQ(wolf->getPosition().x, frozenAt);
    EXPECT_TRUE(wolf->frozen);
    EXPECT_FALSE(wolf->blockedByRoadblock);
    advance(1.6);
    EXPECT_FALSE(wolf->frozen);
    EXPECT_TRUE(wolf->blockedByRoadblock) << "the thaw plans the way to the sign";
    EXPECT_EQ(wolf->roadblockIndex, 0);
    // Only about a tenth of a second has passed since the thaw, so a small step to the left is all
    // that can be asked for.
    EXPECT_LT(wolf->getPosition().x, frozenAt);
}

TEST_F(MonsterEntryTest, AWolfHowlsOnceAndWalksOnFromWhereItStood) {
    // With sound effects on, the howl leaves a playEffect entry in the recorded audio, which is
    // counted at the end.
    AppState::enableSoundEffectt = true;
    // The howl is due 7 to 12 s after the entry and the wolf walks the road in 11 s: a seed whose howl
    // comes on the road, whatever the level's own waves drew before.
    engine::Random::seed(1);
    Monster* wolf = spawn(MONSTER_WOLF, 90);
    wolf->enter();
    EXPECT_TRUE(wolf->isScheduled(vk::MONSTER_HOWL_TIMER));
    int frames = 0;
    // The limit of 13 s at 60 frames a second lies one second beyond the latest howl. A wolf that
    // never howls ends the loop and fails the next check instead of hanging the test.
    while (!wolf->howled && frames < 13 * 60) {
        step();
        ++frames;
    }
    ASSERT_TRUE(wolf->howled);
    EXPECT_GE(frames, 7 * 60);
    EXPECT_LE(frames, 12 * 60);
    EXPECT_EQ(wolf->armature->currentMovementName(), "howl");
    const float stoodAt = wolf->getPosition().x;
    advance(0.5);
    EXPECT_EQ(wolf->getPosition().x, stoodAt);
    // Half a second of the howl has already passed, so its full length from here ends half a
    // second after it, when the wolf must be walking again.
    advance(wolf->armature->movementData("howl")->duration);
    EXPECT_EQ(wolf->armature->currentMovementName(), "walk");
    EXPECT_LT(wolf->getPosition().x, stoodAt);
    EXPECT_FALSE(wolf->isScheduled(vk::MONSTER_HOWL_TIMER));
    // Far longer than the 12 s within which a howl falls due, so a second one would show in the
    // count below.
    advance(30);
    EXPECT_EQ(wolf->getPosition().x, 270);
    EXPECT_EQ(audio->count(engine::AudioOp::playEffect, "sfx/07_Monsters/wolf_howl.mp3"), 1);
}

// A boss to the right of 512 walks there and stops; one that starts left of it, at 400, does not
// turn back. The way from 700 is 700 - 512 = 188, which gives the walking time used below.
TEST_F(MonsterEntryTest, BossesWalkToTheMiddleOrStay) {
    // The dryad's first summons come after 15 s, when both have long stopped.
    Monster* far = spawn(MONSTER_DRYAD_BOSS, 110, 700);
    Monster* near = spawn(MONSTER_DRYAD_BOSS, 110, 400);
    far->enter();
    near->enter();
    EXPECT_TRUE(far->bossShielded);
    EXPECT_EQ(far->armature->opacity(), 127);
    advance(far->getWalk2EndTime(188) + 0.1);
    EXPECT_EQ(far->getPosition().x, 512);
    EXPECT_EQ(near->getPosition().x, 400);
}

// The flight has two legs of half the walking time each. The first keeps the height and ends at
// 647, halfway between 1024 and 270; the second comes down to a point that varies within a small
// area at the car, so only its limits are checked.
TEST_F(MonsterEntryTest, TheEagleFliesToTheMiddleThenDownToTheCar) {
    Monster* eagle = spawn(MONSTER_EAGLE, 110);
    const float y = eagle->getPosition().y;
    eagle->enter();
    // Cast before halving, because the walking time is a whole number and an odd one would lose
    // its half second: 9 must give 4.5, not 4.
    const float half = static_cast<float>(monsterInfo[MONSTER_EAGLE].walkTime) / 2;
    advance(half);
    EXPECT_EQ(eagle->getPosition(), (engine::Vec2{647, y}));
    advance(half);
    const engine::Vec2 end = eagle->getPosition();
    EXPECT_GE(end.x, 360);
    EXPECT_LE(end.x, 380);
    EXPECT_GE(end.y, 360);
    EXPECT_LE(end.y, 400);
    step();
    EXPECT_EQ(eagle->armature->currentMovementName(), "attack");
}

// enter puts the monkey on its lane in the same call, with no walk and no frame in between. The x
// is drawn anew for each monkey, hence the 20 rounds.
TEST_F(MonsterEntryTest, TheMonkeyJumpsInAtOnceInTheRightPart) {
    for (int i = 0; i < 20; ++i) {
        Monster* monkey = spawn(MONSTER_MONKEY, 90);
        monkey->enter();
        EXPECT_TRUE(monkey->armature->isVisible());
        EXPECT_EQ(monkey->armature->currentMovementName(), "down");
        EXPECT_GE(monkey->getPosition().x, 570);
        EXPECT_LT(monkey->getPosition().x, 924);
        EXPECT_EQ(monkey->getPosition().y, 90);
    }
}

TEST_F(MonsterEntryTest, FlyingMonstersWanderInsideTheirBand) {
    Monster* bee = spawn(MONSTER_BEE, 110);
    for (int i = 0; i < 2000; ++i) {
        // The starting points cover the band itself: x from 271 to 1023 and y from 350 to 600.
        // From each of them the next destination must lie inside the same limits.
        const engine::Vec2 from{static_cast<float>(271 + engine::Random::below(753)),
                                static_cast<float>(350 + engine::Random::below(251))};
        const engine::Vec2 to = bee->genFlyDestPos(from);
        ASSERT_GT(to.x, 270);
        ASSERT_LT(to.x, 1024);
        ASSERT_GE(to.y, 350);
        ASSERT_LE(to.y, 600);
    }
    // Now 30 s of real flight, sampled every half second. Only the height is checked on the way,
    // because the bee starts beyond the right edge; by the end it must have come in.
    bee->enter();
    for (int i = 0; i < 60; ++i) {
        advance(0.5);
        const engine::Vec2 at = bee->getPosition();
        ASSERT_GE(at.y, 350);
        ASSERT_LE(at.y, 600);
    }
    EXPECT_LT(bee->getPosition().x, 1024);
}

// A summoned minion uses summonMonsterEnter in place of enter: it shows at once and stays where it
// was put while the rising movement plays, and only then starts to walk.
TEST_F(MonsterEntryTest, SummonedMinionsRiseThenWalk) {
    Monster* minion = spawn(MONSTER_ROCK_MINION, 150, 700);
    minion->summonMonsterEnter();
    EXPECT_TRUE(minion->armature->isVisible());
    EXPECT_EQ(minion->armature->currentMovementName(), "underBossCall");
    EXPECT_EQ(minion->getPosition().x, 700);
    advance(2);
    EXPECT_EQ(minion->armature->currentMovementName(), "walk");
    EXPECT_LT(minion->getPosition().x, 700);
}

TEST_F(MonsterEntryTest, ReferencePointsAddTheKindsOffsets) {
    Monster* zombie = spawn(MONSTER_ZOMBIE_A, 110, 600);
    const MONSTER_POS_INFO& offsets = monsterPosInfo[MONSTER_ZOMBIE_A];
    EXPECT_EQ(zombie->getScorePosition(), (engine::Vec2{600, 110} + offsets.scoreOffset));
    EXPECT_EQ(zombie->getDoublePosition(), (zombie->getScorePosition() + engine::Vec2{0, 60}));
    EXPECT_EQ(zombie->getDeathPosition(), (engine::Vec2{600, 110} + offsets.deathOffset));
    EXPECT_EQ(zombie->getbulletPosition(), (engine::Vec2{600, 110} + offsets.bulletOffset));

    // A boar that died attacking has its death shown at the car, not where it stands: x is 270 and
    // the lane is raised by 110 for attack kinds 1 and 2 and by 50 for 3 and 4. On lane 90 that
    // gives heights of 200 and 140.
    Monster* boar = spawn(MONSTER_WILD_BOAR, 90, 460);
    boar->diedAttacking = true;
    const int lifts[] = {110, 110, 50, 50};
    for (int kind = 1; kind <= 4; ++kind) {
        boar->boarAttackKind = kind;
        EXPECT_EQ(boar->getDeathPosition(), (engine::Vec2{270, 90.0f + static_cast<float>(lifts[kind - 1])}));
    }
    // An attack kind outside 1 to 4 falls back to the start position with the table's death
    // offset, even though the boar still counts as having died attacking.
    boar->boarAttackKind = 7;
    EXPECT_EQ(boar->getDeathPosition(), (boar->getStartPos() + monsterPosInfo[MONSTER_WILD_BOAR].deathOffset));
}

// Kinds run from 0 to 25, so 26 is the first beyond the table. create is called directly because
// spawn reports a null monster as a failure.
TEST_F(MonsterEntryTest, AKindOutsideTheTableMakesNoMonster) {
    EXPECT_EQ(Monster::create(&services(), 26, 110), nullptr);
    EXPECT_EQ(Monster::create(&services(), -1, 110), nullptr);
    EXPECT_TRUE(log.contains("no monster kind 26"));
}

// Removed in every state with something pending: walking to its stop, about to howl, summoning on a
// timer, wandering with a ranged-attack timer, rising as a minion. Nothing of them may run afterwards.
TEST_F(MonsterEntryTest, MonstersRemovedWithPendingTimersAndActionsLeaveNothingBehind) {
    const MONSTER_TYPE kinds[] = {MONSTER_ZOMBIE_A, MONSTER_WOLF, MONSTER_DRYAD_BOSS, MONSTER_FIRE_DRAGON,
                                  MONSTER_EAGLE, MONSTER_MONKEY, MONSTER_ZOMBIE_MINION};
    // Weak references, and monsters made by the wave field instead of spawn: a strong one held
    // here would keep them alive and hide a leak.
    std::vector<engine::WeakRef<Monster>> gone;
    std::vector<engine::WeakRef<engine::Armature>> armatures;
    for (int round = 0; round < 2; ++round) {
        for (MONSTER_TYPE kind : kinds) {
            waveField().putMonster(kind, 110);
            Monster* monster = view().liveMonsters().back().get();
            if (kind == MONSTER_ZOMBIE_MINION) monster->summonMonsterEnter();
            gone.emplace_back(monster);
            armatures.emplace_back(monster->armature.get());
        }
    }
    // After 4 s the wolf's howl, due at 7 s at the earliest, and the dryad's summons at 15 s are
    // both still pending.
    advance(4);
    // The first round vanishes as on a continue; the second is simply taken off the field.
    const std::size_t half = std::size(kinds);
    for (std::size_t i = 0; i < gone.size(); ++i) {
        Monster* monster = gone[i].get();
        ASSERT_NE(monster, nullptr);
        if (i < half) {
            monster->disappear();
        } else {
            monster->removeFromParent();
        }
        // The entry in the live list goes last, since its reference keeps the monster valid during
        // the removal above. The pointer is not used after this.
        services().eraseLiveMonster(monster);
    }
    EXPECT_TRUE(view().liveMonsters().empty());
    // Cleared so that only lines written after the removal count. The 40 s that follow outlast the
    // howl and the first summons, so a timer left running would have fired by then.
    log.clear();
    advance(40);
    for (const auto& monster : gone) EXPECT_TRUE(monster.expired());
    for (const auto& armature : armatures) EXPECT_TRUE(armature.expired());
    EXPECT_EQ(log.count("summons"), 0);
    EXPECT_EQ(log.count("attacks at"), 0);
}

}  // namespace
