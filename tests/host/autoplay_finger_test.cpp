// The autoplay player holds its finger as a person does: one press, moves that follow the target, a lift
// when there is nothing to shoot. A monster at the car's edge is aimed at right of the car, where the
// held finger keeps firing.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/media/armature.h"
#include "game/guns/clip.h"
#include "game/monsters/monster.h"
#include "game/monsters/monster_constants.h"
#include "host/common/autoplay.h"
#include "tests/game/battle_fixture.h"

namespace vktest {

class AutoplayFingerTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        keepCarStanding();
        startBattle(0, 0);
        ASSERT_NE(battle, nullptr);
        layer().stopAllActions();
        clearField();
    }

    host::Autoplay player;
};

TEST_F(AutoplayFingerTest, AMonsterAtTheCarIsShotWithTheFingerHeldRightOfTheCar) {
    // A zombie that has reached the car, tough enough to stand through the whole test.
    Monster* zombie = Monster::create(&services(), MONSTER_ZOMBIE_A, MONSTER_MIN_X, 130);
    ASSERT_NE(zombie, nullptr);
    layer().addChild(zombie);
    zombie->armature->setVisible(true);
    // It walks in until its middle stands over the car, as a monster's does when its drawing leans left.
    const float endX = zombie->armature->positionX() + (MONSTER_MIN_X - 8 - zombie->armature->boundingBox().midX());
    zombie->life = 1000000;
    putOnField(zombie);

    // The player presses once it has reacted to the zombie, and then holds on.
    int firstHeld = -1;
    int framesHeld = 0;
    int framesFiring = 0;
    zombie->armature->setPositionX(endX + 60);
    for (int frame = 0; frame < 600; ++frame) {
        zombie->armature->setPositionX(std::max(endX, zombie->armature->positionX() - 0.5f));
        player.step();
        step();
        if (view().fingerDown() && firstHeld < 0) firstHeld = frame;
        if (view().fingerDown()) ++framesHeld;
        if (view().heroState() == HeroState::shooting) ++framesFiring;
    }
    ASSERT_GE(firstHeld, 0);
    EXPECT_LE(firstHeld, 30) << "the player reacts within half a second";
    EXPECT_GE(framesHeld, 600 - firstHeld - 1) << "the finger is never lifted or slid over the car";
    EXPECT_GT(framesFiring, 60);
    EXPECT_LT(zombie->armature->boundingBox().midX(), MONSTER_MIN_X);
    EXPECT_LT(zombie->life, 1000000);
}

}  // namespace vktest
