// A prop kind the game does not have, added as a new kind is: its record in the catalogue, its level rows
// in the attack equipment table and its effect, nothing else. Its rows are found by its name wherever they
// stand in the table, and in a battle it is dragged from the panel, thrown, and lands where its effect
// acts with the item's level row.
#include "engine/base/files.h"
#include "engine/media/sprite.h"
#include "game/common/utils.h"
#include "game/equipment/attack_equip.h"
#include "game/equipment/attack_equip_panel.h"
#include "game/equipment/battle_services.h"
#include "game/equipment/prop_catalogue.h"
#include "game/equipment/prop_effect.h"
#include "tests/game/battle_fixture.h"
#include "tests/game/csv_fixture_files.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace vktest {
namespace {

// Thrown like an exploder; where it lands it freezes its area for its row's seconds.
class SnowballEffect final : public vk::PropEffect {
public:
    int areaColumns() const override { return 2; }
    vk::PropRelease release() const override { return vk::PropRelease::thrown; }
    vk::AfterLanding land(const vk::PropLanding& l) const override {
        const auto& s = l.row.sizes;
        const engine::Rect area = Utils::centredArea(l.at, static_cast<float>(s[0]), static_cast<float>(s[1]));
        l.battle.freezeArea(area, static_cast<float>(l.row.value));
        landings.push_back({area, l.row.value});
        return vk::AfterLanding::removed;
    }

    struct Landing {
        engine::Rect area;
        int seconds;
    };
    mutable std::vector<Landing> landings;
};

const vk::PropKindRecord SNOWBALL{
    "snowball", 2, 9, 0, 0, {}, "prop_lv_snowball", "snowball_num", "prop_snowball", "Snowball"};

class NewPropKindTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        // Its rows first and between the others: a kind's rows are found by its name, not by where they stand.
        const std::string real = engine::Files::instance().readAll(AttackEquipsDataPath).value_or("");
        const std::size_t firstRow = real.find('\n') + 1;
        vktest::writeDataFile(dataDir, AttackEquipsDataPath,
                      real.substr(0, firstRow) + "snowball,1,3,40,30\n" + real.substr(firstRow) + "snowball,2,5,60,50\n");
        kind = vk::propCatalogue().add({&SNOWBALL, "game/equip/bing.png", "game/equip/prop/littleprop.png", &effect});
        table = AttackEquipPanel::loadAttackEquipsFromFile();
    }
    void TearDown() override {
        vk::propCatalogue().keepFirst(vk::PROP_KIND_COUNT);
        BattleFixture::TearDown();
    }

    SnowballEffect effect;
    int kind = -1;
    std::unique_ptr<CSVFile> table;
};

TEST_F(NewPropKindTest, ItsRowsAreFoundByNameAndTheOtherKindsKeepTheirs) {
    EXPECT_EQ(kind, vk::PROP_KIND_COUNT);
    EXPECT_EQ(vk::propCatalogue().rowOfLevel(kind, 1).value, 3);
    EXPECT_EQ(vk::propCatalogue().rowOfLevel(kind, 2).sizes[0], 60);
    EXPECT_EQ(vk::propCatalogue().rowOfLevel(EQUIP_EXPLODER, 1).value, 200);
    EXPECT_EQ(vk::propCatalogue().rowOfLevel(EQUIP_LIGHTNING, 1).value, 1500);
    EXPECT_FALSE(log.contains(AttackEquipsDataPath));
}

TEST_F(NewPropKindTest, DraggedFromThePanelInABattleItIsThrownAndLandsWithItsLevelRow) {
    startBattle(0, 0);
    AttackEquipPanel* panel = services().equipPanel();
    ASSERT_NE(panel, nullptr);
    AttackEquip* item = AttackEquip::create({kind, 3, 1, false}, &services(), true);
    ASSERT_NE(item, nullptr);
    panel->addOneEquip(item);
    const engine::Vec2 grab = item->getIcon()->convertToWorldSpace(
        {item->getIcon()->contentSize().width / 2, item->getIcon()->contentSize().height / 2});
    drag(grab, {700, 180});
    EXPECT_EQ(item->getCount(), 2);
    EXPECT_TRUE(log.contains("equipment: kind 7 released at (700, 180), 2 left"));
    EXPECT_TRUE(effect.landings.empty());   // still in the air
    advance(2);
    ASSERT_EQ(effect.landings.size(), 1u);
    EXPECT_EQ(effect.landings[0].seconds, 5);
    EXPECT_FLOAT_EQ(effect.landings[0].area.size.width, 60);
    EXPECT_NEAR(effect.landings[0].area.midX(), 700 - 30, 1);   // a throw lands a little short of the finger
}

}  // namespace
}  // namespace vktest
