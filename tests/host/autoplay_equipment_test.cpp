// The autoplay player uses the panel as a player would: an exploder thrown into a group of monsters,
// ice placed in front of the car when one comes close, and a dropped item tapped into the panel.
#include <gtest/gtest.h>

#include "engine/media/armature.h"
#include "game/economy/profile.h"
#include "game/equipment/attack_equip.h"
#include "game/equipment/attack_equip_panel.h"
#include "game/monsters/monster.h"
#include "host/common/autoplay.h"
#include "game/equipment/battle_services.h"
#include "tests/game/battle_fixture.h"

namespace vktest {

class AutoplayEquipmentTest : public BattleFixture {
protected:
    // Plays until the log holds the fragment, at most `seconds`.
    bool playUntil(const char* fragment, double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            if (log.count(fragment) > 0) return true;
            player.step();
            advance(1.0 / 60);
        }
        return log.count(fragment) > 0;
    }

    host::Autoplay player;
};

TEST_F(AutoplayEquipmentTest, ThrowsIntoAGroupPlacesIceAndCollectsADrop) {
    vk::profile::setPropSlot(0, EQUIP_EXPLODER);
    vk::profile::setPropSlot(1, EQUIP_ICE);
    for (int kind : {EQUIP_EXPLODER, EQUIP_ICE}) {
        vk::profile::setPropLevel(kind, 1);
        vk::profile::setPropCount(kind, 5);
    }
    keepCarStanding();
    startBattle(1, 0);
    ASSERT_NE(battle, nullptr);
    EXPECT_TRUE(playUntil("an exploder bursts", 60));

    clearField();
    Monster* close = Monster::create(&services(), MONSTER_TYPE{9}, 420, 110);
    layer().addChild(close);
    close->armature->setVisible(true);
    close->life = 1 << 30;
    putOnField(close);
    EXPECT_TRUE(playUntil("equipment: ice at", 3));

    clearField();
    AttackEquip* dropped = AttackEquip::create({EQUIP_MOLOTOV, 2, 0, false}, &services(), false);
    dropped->setPosition(600, 120);
    layer().addChild(dropped, 6);
    dropped->jump();
    EXPECT_TRUE(playUntil("collected 2 of kind 1", 3));
    ASSERT_NE(services().equipPanel()->itemOfType(EQUIP_MOLOTOV), nullptr);
    EXPECT_EQ(services().equipPanel()->itemOfType(EQUIP_MOLOTOV)->getCount(), 2);
    EXPECT_NE(player.resultLine().find(" items="), std::string::npos);
    EXPECT_NE(player.resultLine().find(" drops="), std::string::npos);
}

}  // namespace vktest
