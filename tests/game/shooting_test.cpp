// Shooting in a battle (the shooter's own rules are in shooter_test.cpp): touches on the field and on
// monsters over the car, each gun's fire interval, projectiles in flight, shooting suppressed while
// equipment is dragged or a dialog is open, the two hit areas, damage scaled to the screen, scatter, flame
// on a fire dragon, piercing arrows and multiple kills.
#include "engine/base/settings.h"
#include "engine/media/armature.h"
#include "engine/media/audio_backend_recording.h"
#include "engine/media/sprite.h"
#include "engine/scene/director.h"
#include "engine/scene/notification_center.h"
#include "game/app/app_delegate.h"
#include "game/battle/run_control.h"
#include "game/battle/shooter.h"
#include "game/battle/shooting.h"
#include "game/economy/profile_keys.h"
#include "game/equipment/battle_services.h"
#include "game/guns/clip.h"
#include "game/guns/gun.h"
#include "game/monsters/monster.h"
#include "game/monsters/monster_constants.h"
#include "game/monsters/monster_damage.h"
#include "game/monsters/monster_table.h"
#include "tests/game/battle_fixture.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>

namespace {

constexpr engine::Vec2 FIELD_POINT = {700, 300};

class ShootingTest : public vktest::BattleFixture {
protected:
    // A campaign battle carrying the shotgun and, when asked, one more gun of `extra` kind with `bullets`.
    void startWithGun(int extra = -1, int bullets = 0) {
        // Zero or a negative `extra` adds nothing. The settings must be written before
        // startBattle, which arms the battle from them.
        if (extra > 0) {
            engine::Settings::instance().setInt(vk::key::first_line, 10 + extra);
            engine::Settings::instance().setInt(now_bullet[static_cast<std::size_t>(extra)], bullets);
        }
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_NE(startBattle(0, 0), nullptr);
        clearField();
        if (extra > 0) {
            ASSERT_EQ(view().gunButtons().size(), 2u);
            // Button 0 belongs to the shotgun and button 1 to the extra gun, in the same order as
            // the clips.
            ASSERT_TRUE(shooter().switchActiveGun(view().gunButtons()[1].get()));
            step();
        }
    }

    // The level's own waves stay out of the way of the monsters under test.
    void clearField() {
        layer().stopAllActions();
        // The class name picks the fixture's version; without it this method would call itself
        // without end.
        BattleFixture::clearField();
        layer().unschedule("addNewWaveMonsters");
    }

    // A monster standing still at (x, y), on the field's list.
    Monster* place(MONSTER_TYPE kind, int x, int y) {
        Monster* monster = Monster::create(&services(), kind, x, y);
        // ASSERT cannot be used in a function that returns a value, so the failure is recorded
        // here and null handed back. Callers that go on to use the monster should check it.
        EXPECT_NE(monster, nullptr);
        if (!monster) return nullptr;
        layer().addChild(monster);
        monster->armature->setVisible(true);
        putOnField(monster);
        return monster;
    }

    Clip& activeClip() const { return *view().clips().at(static_cast<std::size_t>(view().activeGunIndex())); }
    // Counts the rounds in the magazine only, not the reserve, so it drops by one per shot and
    // jumps up at a reload.
    unsigned loaded() const { return activeClip().getRemaining(); }

    // Steps until no projectile is in flight (at most two seconds).
    void landAll() {
        // The `!` binds before `==`, so the condition means "some are in flight": with 2 flying,
        // !2 is 0 and the loop goes on; with none, !0 is 1 and it ends. The limit of 120 frames
        // keeps a projectile that never lands from hanging the test.
        for (int i = 0; i < 120 && !view().projectilesInFlight() == 0; ++i) step();
    }
};

TEST_F(ShootingTest, ATapOnTheFieldFiresOnceAndOnlyRightOfTheCar) {
    struct Case {
        float x;
        bool fires;
    };
    // 240 is the last x that still belongs to the car and 241 the first on the field, so the pair
    // pins the limit to one unit.
    for (const Case c : {Case{240, false}, Case{241, true}, Case{700, true}}) {
        startWithGun();
        const unsigned before = loaded();
        tap({c.x, 300});
        EXPECT_EQ(loaded(), c.fires ? before - 1 : before) << "x " << c.x;
        EXPECT_EQ(view().projectilesInFlight(), c.fires ? 1u : 0u) << "x " << c.x;
        landAll();
    }
}

TEST_F(ShootingTest, AHeroWithoutMovementsStillReloadsAndFiresAgain) {
    startWithGun(GUN_MP5, 100);
    // A hero with no armature where the hero stands, as when the hero's description is unusable.
    engine::Node* hero = engine::Node::create();
    hero->setPosition(view().heroNode()->position());
    layer().addChild(hero);
    shooter().attachHero(hero, nullptr);
    // The magazine is full at the start, so its load is also its capacity.
    const unsigned capacity = loaded();
    touchDown(FIELD_POINT);
    step(360);
    touchUp(FIELD_POINT);
    // 100 bullets less one magazine of 32 is 68. A total below that means more than 32 shots,
    // which cannot happen without a reload in between.
    EXPECT_LT(activeClip().getTotal(), 100 - capacity) << "the held finger fires on after the reload";
    // Time for the reload to finish with the finger up, so that the next tap starts from a full
    // magazine.
    step(120);
    EXPECT_EQ(loaded(), capacity);
    tap(FIELD_POINT);
    EXPECT_EQ(loaded(), capacity - 1);
}

struct IntervalCase {
    int gun;
    int heldFrames;
    unsigned expectedShots;   // the first at once, then one per fire interval
};

// The shots are the whole intervals that fit in the hold, plus the first one. For the MP5, 61
// frames are 1.017 s, and 1.017 / 0.125 is 8.1, so 8 + 1 = 9. The frame beyond a full second keeps
// a shot due exactly at 1 s inside the hold.
constexpr IntervalCase INTERVAL_CASES[] = {
    {GUN_SHOTGUN, 120, 3},   // 70 a minute: at 0, 0.857 and 1.714 s
    {GUN_MP5, 61, 9},        // 480 a minute: every 0.125 s
    {GUN_AK47, 61, 7},       // 400 a minute: every 0.15 s
    {GUN_M42, 61, 12},       // 700 a minute: every 0.0857 s
    {GUN_FLAME, 61, 11},     // 600 a minute: every 0.1 s
    {GUN_CROSSBOW, 120, 2},  // 40 a minute: every 1.5 s
};

TEST_F(ShootingTest, HoldingTheFingerFiresAtTheGunsInterval) {
    for (const IntervalCase& c : INTERVAL_CASES) {
        startWithGun(c.gun, 200);
        const unsigned before = loaded();
        touchDown(FIELD_POINT);
        step(c.heldFrames);
        // Shots are read as rounds gone from the magazine, so a hold must end before a reload. A
        // refill would make this unsigned difference wrong.
        EXPECT_EQ(before - loaded(), c.expectedShots) << "gun " << c.gun;
        touchUp(FIELD_POINT);
    }
}

// A monster attacking the car stands half over it: a finger held on it, trembling a little as a finger
// does, fires at the gun's interval as it would on the open field.
TEST_F(ShootingTest, AFingerHeldOnAMonsterAttackingTheCarFiresAtTheGunsInterval) {
    for (const IntervalCase& c : INTERVAL_CASES) {
        for (MONSTER_TYPE kind = 0; kind < static_cast<MONSTER_TYPE>(monsterInfo.size()); ++kind) {
            const MONSTER_INFO& info = monsterInfo[static_cast<std::size_t>(kind)];
            // Only walking kinds that come up to the car are wanted, so flyers, bosses, the monkey
            // and the eagle are passed over.
            if (info.isFlying || info.isBoss || kind == MONSTER_MONKEY || kind == MONSTER_EAGLE) continue;
            SCOPED_TRACE(testing::Message() << "gun " << c.gun << " kind " << kind);
            startWithGun(c.gun, 200);
            const int attackX = vk::isWildBoarKind(kind) ? 460 : MONSTER_MIN_X;
            Monster* monster = place(kind, attackX, 110);
            ASSERT_NE(monster, nullptr);
            // It has to outlive the whole hold: if it died, the finger would be left on the bare
            // car, where the burst pauses.
            monster->life = INT_MAX / 2;
            // The part of it over the car where it has one, else its middle.
            const engine::Rect box = monster->armature->boundingBox();
            // With a limit of 240, a box from 200 to 300 gives 240 here and a finger at x 220,
            // over the car. A box from 460 to 560 has no part over the car, so its middle, 510, is
            // taken.
            const float overCarX = std::min(box.maxX(), SHOOT_MIN_TOUCH_X);
            const engine::Vec2 finger{box.minX() < overCarX ? (box.minX() + overCarX) / 2 : box.midX(), box.midY()};
            const unsigned before = loaded();
            touchDown(finger);
            for (int frame = 0; frame < c.heldFrames; ++frame) {
                // The finger swings by one unit each frame, so the field rule is judged again at
                // every move. A move within the field must neither restart the burst, which would
                // add shots, nor pause it, which would lose some.
                touchMove(finger + engine::Vec2{static_cast<float>(frame % 2), 0});
                step();
            }
            EXPECT_EQ(before - loaded(), c.expectedShots);
            touchUp(finger);
        }
    }
}

TEST_F(ShootingTest, AProjectileInFlightKeepsANewTapFromFiring) {
    startWithGun();
    tap(FIELD_POINT);
    const unsigned afterFirst = loaded();
    step(2);
    tap(FIELD_POINT);
    EXPECT_EQ(loaded(), afterFirst);
    // Two things hold the next shot back, the projectile and the shotgun's interval, so both must
    // be over before the last tap can fire.
    landAll();
    step(60);   // past the shotgun's interval
    tap(FIELD_POINT);
    EXPECT_EQ(loaded(), afterFirst - 1);
}

TEST_F(ShootingTest, AHeldFingerKeepsFiringOnceTheLastProjectileHasLanded) {
    // Far from the car, so the empty gun's last bullet is still flying when the shotgun takes over.
    startWithGun(GUN_MP5, 3);
    // Read before the burst, while the shotgun is still untouched, as the mark its later load is
    // compared with.
    const unsigned shells = view().clips()[0]->getRemaining();
    touchDown(FIELD_POINT);
    advance(5);
    EXPECT_EQ(view().activeGunType(), GUN_SHOTGUN);
    const Clip& shotgun = *view().clips()[0];
    EXPECT_GE(shells - shotgun.getRemaining() + (shotgun.getTotal() - shells), 2u)
        << "the shotgun fires on under the held finger";
    EXPECT_GT(shells, shotgun.getRemaining());
    touchUp(FIELD_POINT);

    // A tap, then a press after its shooting movement, while its projectile still flies: the press fires
    // once the projectile has landed (the shotgun: once its interval has passed).
    struct Case {
        int gun;
        int bullets;   // the magazine alone, so no reload follows the tap
        int pressFrame;
    };
    const engine::Vec2 far = {1000, 300};
    for (const Case c : {Case{GUN_SHOTGUN, 0, 6}, Case{GUN_M42, 100, 9}, Case{GUN_CROSSBOW, 20, 38},
                         Case{GUN_MP5, 32, 13}}) {
        startWithGun(c.gun, c.bullets);
        tap(far);
        step(c.pressFrame);
        // The case means something only while the first projectile still flies; otherwise the
        // press would simply fire at once.
        ASSERT_FALSE(view().projectilesInFlight() == 0) << "gun " << c.gun;
        const unsigned before = loaded();
        touchDown(far);
        // Two seconds outlast the flight and the longest interval here, the crossbow's 1.5 s.
        advance(2);
        EXPECT_LT(loaded(), before) << "gun " << c.gun;
        touchUp(far);
        landAll();
    }
}

TEST_F(ShootingTest, AProjectileStrikesWithTheGunThatFiredItAfterASwitch) {
    for (const int gun : {GUN_MP5, GUN_FLAME}) {
        startWithGun(gun, 100);
        Monster* zombie = place(MONSTER_ZOMBIE_A, 700, 130);
        const engine::Rect box = zombie->armature->boundingBox();
        const int life = zombie->life;
        // Must be read before the switch, because hitDamage follows the active gun and not the one
        // that fired.
        const int damage = view().hitDamage();
        tap({box.midX(), box.midY()});
        ASSERT_TRUE(shooter().switchActiveGun(view().gunButtons()[0].get()));
        // If both guns did the same damage, the test could not tell which of them the projectile
        // struck with.
        ASSERT_NE(view().hitDamage(), damage);
        step(70);   // fireballs land after 1.1 s, bullets sooner
        EXPECT_EQ(life - zombie->life, damage) << "gun " << gun;
        // Burning goes with the gun that fired too: the fireball sets the zombie alight although
        // the shotgun is active when it lands.
        EXPECT_EQ(zombie->onFire, gun == GUN_FLAME) << "gun " << gun;
    }
}

TEST_F(ShootingTest, NoShotWhileEquipmentIsDraggedOrADialogIsOpen) {
    startWithGun();
    const unsigned before = loaded();
    auto& center = engine::NotificationCenter::instance();
    center.post("disableShootMsg", engine::TextObject::create("disableShoot"));
    tap(FIELD_POINT);
    EXPECT_EQ(loaded(), before);
    // Shooting has to be allowed again here, or the taps below would be held back by the drag and
    // say nothing about the dialog.
    center.post("disableShootMsg", engine::TextObject::create("enableShoot"));

    run().showContinueDialog();
    step();
    tap(FIELD_POINT);
    // A frame passes so that a shot merely put off by the dialog would show in the counts.
    step();
    EXPECT_EQ(loaded(), before);
    EXPECT_EQ(view().projectilesInFlight(), 0u);
    center.post("continueGame", engine::TextObject::create("YES"));
    step(90);

    run().pauseGame();
    tap(FIELD_POINT);
    // The magazine is still full, so none of the three taps, during the drag, the dialog and the
    // pause, took a round.
    EXPECT_EQ(loaded(), activeClip().getCapacity());
    EXPECT_EQ(view().projectilesInFlight(), 0u);
}

struct HitCase {
    const char* name;
    float innerGap;    // left edge of the area, right of the monster's box (negative: overlapping)
    float innerWidth;
    float outerGap;
    int damage;
    int expectedLoss;
};

// Gaps are measured from the right edge of the zombie's box: -10 reaches 10 units into it, 0 only
// touches and still counts, 30 misses. The outer area alone gives 70 percent with the fraction
// dropped: 45 * 0.7 = 31.5, so 31.
TEST_F(ShootingTest, TheInnerAreaStrikesInFullAndTheOuterAreaAloneForSeventyPercent) {
    const HitCase cases[] = {
        {"inner meets", -10, 20, -40, 100, 100},
        {"inner touches the edge", 0, 20, -40, 100, 100},
        {"outer only", 30, 20, -10, 100, 70},
        {"outer only, integer part", 30, 20, -10, 45, 31},
        {"an inner area of width 0 takes no part", -10, 0, -10, 100, 70},
        {"neither", 30, 20, 10, 100, 0},
    };
    startWithGun();
    for (const HitCase& c : cases) {
        Monster* zombie = place(MONSTER_ZOMBIE_A, 600, 130);
        ASSERT_NE(zombie, nullptr);
        const engine::Rect box = zombie->armature->boundingBox();
        const engine::Rect inner{box.maxX() + c.innerGap, box.midY() - 10, c.innerWidth, 20};
        const engine::Rect outer{box.maxX() + c.outerGap, box.midY() - 50, 100, 100};
        const int life = zombie->life;
        // strikeArea reports whether it struck anything, so only the case with no loss expects
        // false.
        EXPECT_EQ(services().strikeArea(inner, outer, c.damage, false), c.expectedLoss > 0) << c.name;
        EXPECT_EQ(life - zombie->life, c.expectedLoss) << c.name;
        // The next case puts its zombie on the same spot; this one would be struck along with it.
        clearField();
    }
}

TEST_F(ShootingTest, OneHitStrikesEveryMonsterItsAreasMeet) {
    startWithGun();
    Monster* a = place(MONSTER_ZOMBIE_A, 600, 130);
    Monster* b = place(MONSTER_ZOMBIE_A, 600, 110);
    Monster* c = place(MONSTER_ZOMBIE_A, 900, 110);
    const engine::Rect boxA = a->armature->boundingBox();
    const engine::Rect boxC = c->armature->boundingBox();
    // A strip one unit wide through the middle of `a`, tall enough to meet `b` as well, which
    // stands 20 lower at the same x.
    const engine::Rect inner{boxA.midX(), boxA.minY(), 1, boxA.size.height + 40};
    // Ends exactly at the left edge of `c`, so `c` is met by a touch of edges and only by the
    // outer area. It loses 60 * 0.7 = 42. The outer area also covers `a`, yet `a` loses 60 and not
    // 60 + 42: the full hit replaces the lesser one.
    const engine::Rect outer{boxA.midX(), boxA.minY(), boxC.minX() - boxA.midX(), 20};
    const int full = a->life;
    EXPECT_TRUE(services().strikeArea(inner, outer, 60, false));
    EXPECT_EQ(full - a->life, 60);
    EXPECT_EQ(full - b->life, 60);
    EXPECT_EQ(full - c->life, 42);
}

TEST_F(ShootingTest, AShotLandsWhereTheFingerIsWithTheGunsDamage) {
    startWithGun();
    Monster* zombie = place(MONSTER_ZOMBIE_A, 700, 130);
    const engine::Rect box = zombie->armature->boundingBox();
    // Taken before the tap, so the difference below is everything the single shot did.
    const int life = zombie->life;
    tap({box.midX(), box.midY()});
    landAll();
    EXPECT_EQ(life - zombie->life, view().hitDamage());
}

struct ScaleCase {
    engine::Size frame;
    int gunDamage;
    int expected;
};

TEST_F(ShootingTest, DamageIsScaledToTheVisibleWidth) {
    const ScaleCase cases[] = {
        {{1024, 768}, 100, 100},
        {{1920, 1080}, 100, 75},   // 1365.3 units wide
        {{1920, 1080}, 45, 34},
        {{2048, 1536}, 45, 45},
        {{1024, 768}, INT_MAX, INT_MAX},   // a table's huge damage is no negative hit
        {{800, 768}, 2000000000, INT_MAX},
    };
    for (const ScaleCase& c : cases) {
        auto& director = engine::Director::instance();
        director.setFrameSize(c.frame);
        director.setDesignResolution({1024, 768}, engine::ResolutionPolicy::FixedHeight);
        startWithGun();
        shooter().guns().gunInfos[0].damage = c.gunDamage;
        // The active gun's figures are worked out again here, so that the damage just put in the
        // table takes effect.
        shooter().initActiveGunData();
        EXPECT_EQ(view().hitDamage(), c.expected) << c.frame.width << "x" << c.frame.height;
    }
    // The director is a single shared object that outlives the test, so the last case's 800 wide
    // frame must not stay behind.
    engine::Director::instance().setFrameSize({1024, 768});
}

TEST_F(ShootingTest, TheFirstShotOfABurstHitsTheFingerAndLaterShotsScatterWithinTheirReach) {
    startWithGun(GUN_MP5, 100);
    std::set<engine::Node*> seen;
    std::vector<engine::Vec2> landings;
    touchDown(FIELD_POINT);
    // Each landing leaves a smoke armature on the layer. Looking after every frame finds the smoke
    // while it is still there.
    for (int i = 0; i < 60; ++i) {
        step();
        for (engine::Node* child : layer().children()) {
            auto* smoke = dynamic_cast<engine::Armature*>(child);
            // insert().second is true only the first time a node is met, so smoke that stays for
            // several frames counts as one landing.
            if (smoke && smoke->armatureName() == SHOT_SMOKE_ARMATURE_NAME && seen.insert(smoke).second) {
                landings.push_back(smoke->position());
            }
        }
    }
    touchUp(FIELD_POINT);
    ASSERT_GE(landings.size(), 5u);
    EXPECT_EQ(landings[0].x, FIELD_POINT.x);
    EXPECT_EQ(landings[0].y, FIELD_POINT.y);
    const float muzzleX = view().heroNode()->positionX() + GUN_MUZZLE_OFFSET[GUN_MP5].x;
    // Scatter grows with distance from the muzzle, up to 40 at x 1024. With the muzzle at x 224 it
    // would be 476 / 800 * 40 = 23.8, cut to 23, so a shot may land at most 22 units off on either
    // axis.
    const int reach = static_cast<int>((FIELD_POINT.x - muzzleX) / (1024 - muzzleX) * 40);
    bool scattered = false;
    for (std::size_t k = 1; k < landings.size(); ++k) {
        EXPECT_LE(std::abs(landings[k].x - FIELD_POINT.x), reach - 1);
        EXPECT_LE(std::abs(landings[k].y - FIELD_POINT.y), reach - 1);
        scattered = scattered || landings[k].x != FIELD_POINT.x || landings[k].y != FIELD_POINT.y;
    }
    EXPECT_TRUE(scattered);
}

TEST_F(ShootingTest, AFlameShotHealsAFireDragonAndBurnsAnything) {
    startWithGun(GUN_FLAME, 200);
    Monster* dragon = place(MONSTER_FIRE_DRAGON, 650, 400);
    Monster* zombie = place(MONSTER_ZOMBIE_A, 650, 130);
    // Taken down first, so that the 50 it gains back stays below its full life.
    dragon->life -= 300;
    const int dragonLife = dragon->life;
    const int zombieLife = zombie->life;
    const engine::Rect area = dragon->armature->boundingBox();
    // As wide as the dragon and as high as the screen, so one strike meets the dragon above and
    // the zombie below it.
    const engine::Rect both{area.minX(), 0, area.size.width, 768};
    // The empty outer area takes no part, which leaves both with the full 50: added for the
    // dragon, taken from the zombie.
    services().strikeArea(both, engine::Rect{}, 50, true);
    EXPECT_EQ(dragon->life, dragonLife + 50);
    EXPECT_EQ(zombie->life, zombieLife - 50);
}

TEST_F(ShootingTest, AnArrowStrikesEachMonsterItPassesOnce) {
    startWithGun(GUN_CROSSBOW, 10);
    Monster* monsters[] = {place(MONSTER_ZOMBIE_A, 500, 130), place(MONSTER_ZOMBIE_A, 650, 130),
                           place(MONSTER_ZOMBIE_A, 800, 130)};
    const int full = monsters[0]->life;
    const engine::Rect box = monsters[0]->armature->boundingBox();
    // Aimed at the first zombie only; the arrow must fly on through it to reach the other two.
    tap({box.midX(), box.midY()});
    EXPECT_EQ(view().projectilesInFlight(), 1u);
    landAll();
    // An arrow overlaps a box for several frames, so a loss of exactly one hit shows that it
    // remembers whom it has struck.
    for (Monster* m : monsters) EXPECT_EQ(full - m->life, view().hitDamage());
}

TEST_F(ShootingTest, AFastArrowStrikesEveryMonsterOnItsLineWhateverTheFrameRate) {
    startWithGun(GUN_CROSSBOW, 10);
    const engine::Vec2 muzzle = view().heroNode()->position() + GUN_MUZZLE_OFFSET[GUN_CROSSBOW];
    std::vector<Monster*> monsters;
    // Zombies stand every 20 units from x 400 to 1000. The arrow moves much farther than that in a
    // frame, so testing only where it is at each frame would miss many; the whole stretch it
    // covered has to be tested.
    for (int i = 0; i < 31; ++i) {
        Monster* zombie = place(MONSTER_ZOMBIE_A, 400 + 20 * i, 0);
        // Measured with the zombie at y 0. If the box's middle were 60 above the armature's
        // position and the muzzle at y 200, the armature would go to y 140, which puts the middle
        // on the line.
        const engine::Rect box = zombie->armature->boundingBox();
        // Its box straddles the arrow's line.
        zombie->armature->setPositionY(muzzle.y - (box.midY() - zombie->armature->positionY()));
        monsters.push_back(zombie);
    }
    const int full = monsters.front()->life;
    // Aimed just past the car, the arrow crosses the field in a few frames.
    tap({muzzle.x + 60, muzzle.y});
    landAll();
    for (std::size_t i = 0; i < monsters.size(); ++i) {
        EXPECT_EQ(full - monsters[i]->life, view().hitDamage()) << "zombie at x " << 400 + 20 * i;
    }
}

TEST_F(ShootingTest, TwoKillsByOneHitScoreTheirKindsScorePlusFiveEach) {
    startWithGun();
    Monster* a = place(MONSTER_TEACH_WOLF, 600, 130);
    Monster* b = place(MONSTER_TEACH_WOLF, 600, 110);
    const engine::Rect box = a->armature->boundingBox();
    const engine::Rect area{box.minX(), 0, box.size.width, 768};
    const int kindScore = monsterInfo[MONSTER_TEACH_WOLF].score;
    EXPECT_TRUE(services().strikeArea(area, engine::Rect{}, 10000, false));
    // Both die from the same strike, so each earns the bonus on top of its kind's score; killed
    // one at a time, they would not show it.
    EXPECT_EQ(view().score(), 2 * (kindScore + MULTI_KILL_BONUS));
    int effects = 0;
    for (engine::Node* child : layer().children()) {
        auto* armature = dynamic_cast<engine::Armature*>(child);
        // One effect per monster killed, not one per strike, hence the 2 below.
        if (armature && armature->armatureName() == MULTI_KILL_ARMATURE_NAME) ++effects;
    }
    EXPECT_EQ(effects, 2);
    EXPECT_FALSE(services().strikeArea(area, engine::Rect{}, 10000, false)) << "the dead are not struck again";
    EXPECT_EQ(view().score(), 2 * (kindScore + MULTI_KILL_BONUS));
    (void)b;
}

TEST_F(ShootingTest, AHugeTableScoreWithTheMultiKillBonusStaysTheLargestScore) {
    startWithGun();
    // monsterInfo is shared by all battles, so the true score is kept here and put back at the
    // end.
    const int kindScore = monsterInfo[MONSTER_TEACH_WOLF].score;
    monsterInfo[MONSTER_TEACH_WOLF].score = INT_MAX;
    Monster* a = place(MONSTER_TEACH_WOLF, 600, 130);
    place(MONSTER_TEACH_WOLF, 600, 110);
    const engine::Rect box = a->armature->boundingBox();
    EXPECT_TRUE(services().strikeArea({box.minX(), 0, box.size.width, 768}, engine::Rect{}, 10000, false));
    // INT_MAX plus the bonus, or plus the second kill, would overflow an int. The sum has to stop
    // at the largest value instead of turning negative.
    EXPECT_EQ(view().score(), INT_MAX);
    monsterInfo[MONSTER_TEACH_WOLF].score = kindScore;
}

TEST_F(ShootingTest, AShortMachineGunBurstKeepsItsLoopAMomentLonger) {
    AppState::enableSoundEffectt = true;
    struct Case {
        int heldFrames;
        int stoppedRightAway;
    };
    for (const Case c : {Case{9, 0}, Case{30, 1}}) {   // 150 ms, 500 ms
        startWithGun(GUN_M42, 500);
        // Drops what starting the battle and the case before it recorded, so the counts below
        // begin at 0.
        audio->clear();
        touchDown(FIELD_POINT);
        step(c.heldFrames);
        touchUp(FIELD_POINT);
        // After 150 ms of fire the loop still plays when the finger lifts; after 500 ms it stops
        // at once.
        EXPECT_EQ(audio->count(engine::AudioOp::stopEffect, "sfx/04_Guns/Minigun.mp3"), c.stoppedRightAway);
        step(12);
        // 12 frames, 200 ms, are enough for the delayed stop. The count is 1 in both cases, so the
        // long burst is not stopped a second time.
        EXPECT_EQ(audio->count(engine::AudioOp::stopEffect, "sfx/04_Guns/Minigun.mp3"), 1);
    }
}

TEST_F(ShootingTest, ASwitchDuringABurstEndsTheOldGunsFireAndItsLoopSound) {
    AppState::enableSoundEffectt = true;
    startWithGun(GUN_M42, 500);
    audio->clear();
    touchDown(FIELD_POINT);
    step(30);
    const Gun& shotgun = *view().gunButtons()[0];
    // The 1 makes this a second finger, so the first one stays down on the field throughout the
    // switch.
    tap(shotgun.convertToWorldSpace({shotgun.contentSize().width / 2, shotgun.contentSize().height / 2}), 1);
    EXPECT_EQ(view().activeGunIndex(), 0);
    EXPECT_EQ(audio->count(engine::AudioOp::stopEffect, "sfx/04_Guns/Minigun.mp3"), 1);
    // The held finger fires on with the shotgun, at the shotgun's interval and not the machine gun's.
    const Clip& shells = *view().clips()[0];
    step(30);
    // After 0.5 s, less than the shotgun's 0.857 s interval, at most one shell may be gone. At the
    // machine gun's 0.0857 s it would be five or more.
    EXPECT_GE(shells.getRemaining(), shells.getCapacity() - 1);
    step(60);
    // By 1.5 s at least one shell must be gone, which shows that the held finger did carry over to
    // the shotgun.
    EXPECT_LT(shells.getRemaining(), shells.getCapacity());
    touchUp(FIELD_POINT);
}

TEST_F(ShootingTest, TheRunEndingWithProjectilesInFlightDropsThem) {
    startWithGun(GUN_FLAME, 200);
    touchDown(FIELD_POINT);
    // A third of a second: fireballs have left every 0.1 s, but they need 1.1 s to land, so all of
    // them are still in the air when the run ends.
    step(20);
    run().GameOver();
    EXPECT_EQ(view().projectilesInFlight(), 0u);
    EXPECT_EQ(view().heroState(), HeroState::idle);
    EXPECT_EQ(layer().getChildByName("flameBall"), nullptr);
    touchUp(FIELD_POINT);
    // Two more seconds, longer than a fireball's flight, so that a timer left over from a dropped
    // projectile would go off inside this test.
    step(120);
}

}  // namespace
