/*
 * Tests buying and arming below the scene: a vk::Shop holds a stock, lets a passed function change
 * it and commits the result under the keys the battle reads. The tests compare those keys, or a
 * new readShopStock(), with what the shop holds. Further tests add a second writer on the same
 * file, a process killed while buying, and damaged values; the last one starts a battle with the
 * purchased goods.
 */
#include "engine/base/settings.h"
#include "game/economy/profile.h"
#include "game/economy/profile_first_run.h"
#include "game/economy/profile_keys.h"
#include "game/economy/shop.h"
#include "game/economy/shop_prices.h"
#include "game/economy/shop_stock_store.h"
#include "game/equipment/attack_equip.h"
#include "game/equipment/attack_equip_panel.h"
#include "game/guns/gun.h"
#include "game/equipment/battle_services.h"
#include "tests/game/battle_fixture.h"
#include "tests/support/killed_child.h"

#include <gtest/gtest.h>

#include <ostream>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <map>
#include <string>

namespace {

engine::Settings& store() { return engine::Settings::instance(); }

using ShopStoreTest = vktest::EngineFixture;

TEST_F(ShopStoreTest, AFreshProfileOwnsOnlyTheArmedShotgun) {
    vk::profile::initializeFirstRun();
    EXPECT_EQ(vk::readShopStock(), vk::freshStock());
    EXPECT_FALSE(log.contains("Shop:")) << "a fresh profile needs no correction";
}

TEST_F(ShopStoreTest, PurchasesWriteTheKeysTheBattleReads) {
    // The results of purchase() are not checked here, so the gold has to be ample: a refusal would
    // show only as a wrong key further down.
    vk::profile::setGold(1'000'000);
    vk::Shop shop;
    shop.purchase([](vk::ShopStock& s) { return vk::unlockGun(s, GUN_MP5); });
    EXPECT_EQ(store().getInt("gold"), 998'000);
    // The tens digit names the slot and the units digit the gun: MP5 is 1, AK47 is 2. Buying both
    // gives 11 and 22, and moving slot 0 onto slot 1 swaps them into 12 and 21.
    EXPECT_EQ(store().getInt("first_line"), 11);
    EXPECT_EQ(store().getInt("now_weapon_num"), 2);
    EXPECT_TRUE(store().getBool("clear_weapon_mp5"));
    EXPECT_TRUE(store().getBool("equip_weapon_mp5"));
    EXPECT_TRUE(store().getBool("equip_menu_1"));

    shop.purchase([](vk::ShopStock& s) { return vk::unlockGun(s, GUN_AK47); });
    EXPECT_EQ(store().getInt("two_line"), 22);
    ASSERT_TRUE(shop.rearrange([](vk::ShopStock& s) { return vk::moveArmedGun(s, 0, 1); }));
    EXPECT_EQ(store().getInt("first_line"), 12);
    EXPECT_EQ(store().getInt("two_line"), 21);
    // Slot 0 now holds the AK47, so that gun is taken out. The MP5 in slot 1 and the shotgun make
    // the weapon count 2.
    ASSERT_TRUE(shop.rearrange([](vk::ShopStock& s) { return vk::disarmGun(s, 0); }));
    EXPECT_EQ(store().getInt("first_line"), 0);
    EXPECT_FALSE(store().getBool("equip_menu_1"));
    EXPECT_FALSE(store().getBool("equip_weapon_ak47"));
    EXPECT_TRUE(store().getBool("equip_ak47")) << "bought but not armed: marked for the gun page";
    EXPECT_EQ(store().getInt("now_weapon_num"), 2);

    shop.purchase([](vk::ShopStock& s) { return vk::buyAmmunition(s, GUN_SHOTGUN); });
    EXPECT_EQ(store().getInt("now_bullet_shotgun"), 8);
    EXPECT_EQ(store().getInt("bullet_up_shotgun"), 2000);
    for (int i = 0; i < 5; ++i) shop.purchase([](vk::ShopStock& s) { return vk::upgradeGun(s, GUN_SHOTGUN); });
    EXPECT_EQ(store().getInt("weapon_up_shotgun"), 12001);
    EXPECT_TRUE(store().getBool("max_weapon_shotgun"));

    shop.purchase([](vk::ShopStock& s) { return vk::unlockProp(s, 0); });
    shop.purchase([](vk::ShopStock& s) { return vk::buyPropItem(s, 0); });
    shop.purchase([](vk::ShopStock& s) { return vk::unlockDefence(s, 3); });
    // Key names count from one and indexes from zero: prop 0 is stored under prop_lv_1, defence 3
    // under def_lv_4. The value in first_prop is an index again, so 0 means prop 0 and not an
    // empty slot.
    EXPECT_EQ(store().getInt("prop_lv_1"), 1);
    EXPECT_EQ(store().getInt("boom_num"), 1);
    EXPECT_EQ(store().getInt("first_prop"), 0);
    EXPECT_EQ(store().getInt("equip_prop_new"), 1);
    EXPECT_EQ(store().getInt("def_lv_4"), 1);
    EXPECT_EQ(vk::readShopStock(), shop.stock()) << "what the shop holds is what a reopened shop reads";
}

TEST_F(ShopStoreTest, GoldEarnedWhileTheShopIsOpenIsKept) {
    vk::profile::setGold(2000);
    vk::Shop shop;
    vk::profile::addGold(500);   // a sign-in award opened over the shop
    shop.purchase([](vk::ShopStock& s) { return vk::unlockGun(s, GUN_MP5); });
    // 2000 plus 500 less the price of 2000 leaves 500. Writing back the shop's older copy of the
    // gold would leave 0 and lose the award.
    EXPECT_EQ(vk::profile::gold(), 500);
}

// Another game on the same profile changed the gold and a prop count between the shop's read and its
// commit: the shop once wrote back its own copies and lost that change (or created gold).
TEST_F(ShopStoreTest, APurchaseAddsToWhatAnotherWriterStoredMeanwhile) {
    vk::profile::setGold(2000);
    vk::Shop shop;
    engine::Settings other;
    ASSERT_TRUE(other.open(store().path()));
    const int owned = vk::profile::propCount(0);
    {
        engine::Settings::Transaction held;   // keeps the shop's commit back until the other game wrote
        shop.purchase([](vk::ShopStock& s) { return vk::unlockGun(s, GUN_MP5); });
        // The purchase is still uncommitted, so this reads 2000 and stores 2100. The commit then
        // takes 2000 off that, which leaves 100.
        other.setInt(GOLD_DATA_NAME, other.getInt(GOLD_DATA_NAME) + 100);
        other.setInt(prop_num_name[0], owned + 2);
        ASSERT_TRUE(held.commit());
    }
    EXPECT_EQ(vk::profile::gold(), 2000 - vk::GUN_UNLOCK_PRICE[GUN_MP5] + 100);
    EXPECT_EQ(vk::profile::propCount(0), owned + 2);
    other.close();
}

// Gold paid for everything the props and defences of a stock hold.
int paidFor(const vk::ShopStock& s) {
    // Guns are not counted, so the sum fits only stocks whose gold went into props and defences,
    // as buyingEverything() arranges.
    int paid = 0;
    for (int p = 0; p < vk::PROP_KIND_COUNT; ++p) {
        const vk::PropStock& prop = s.props[static_cast<std::size_t>(p)];
        if (prop.level == 0) continue;
        paid += vk::PROP_UNLOCK_PRICE[static_cast<std::size_t>(p)] + prop.count * vk::PROP_ITEM_PRICE[static_cast<std::size_t>(p)];
        // Entry level - 1 is the price of leaving that level, and unlocking already gave level 1.
        // A prop at level 3 adds entries 0 and 1.
        for (int level = 1; level < prop.level; ++level) paid += vk::PROP_UPGRADE_PRICE[static_cast<std::size_t>(p)][static_cast<std::size_t>(level - 1)];
    }
    for (int d = 0; d < vk::DEFENCE_KIND_COUNT; ++d) {
        const int owned = s.defences[static_cast<std::size_t>(d)];
        if (owned == 0) continue;
        paid += vk::DEFENCE_UNLOCK_PRICE[static_cast<std::size_t>(d)];
        for (int level = 1; level < owned; ++level) paid += vk::DEFENCE_UPGRADE_PRICE[static_cast<std::size_t>(d)][static_cast<std::size_t>(level - 1)];
    }
    return paid;
}

// Every prop and defence bought to its maxima, one purchase at a time.
std::vector<std::function<vk::Purchase(vk::ShopStock&)>> buyingEverything() {
    // Each unlock comes before the items and upgrades of its kind, so the list can be played from
    // the front. The lambdas take the index by value because they run after the loops have ended.
    std::vector<std::function<vk::Purchase(vk::ShopStock&)>> purchases;
    for (int p = 0; p < vk::PROP_KIND_COUNT; ++p) {
        purchases.push_back([p](vk::ShopStock& s) { return vk::unlockProp(s, p); });
        for (int i = 0; i < prop_num_max_n[static_cast<std::size_t>(p)]; ++i) {
            purchases.push_back([p](vk::ShopStock& s) { return vk::buyPropItem(s, p); });
        }
        // Starts at 1, the level an unlock gives, so a maximum of n takes n - 1 upgrades.
        for (int level = 1; level < prop_max_up[static_cast<std::size_t>(p)]; ++level) {
            purchases.push_back([p](vk::ShopStock& s) { return vk::upgradeProp(s, p); });
        }
    }
    for (int d = 0; d < vk::DEFENCE_KIND_COUNT; ++d) {
        purchases.push_back([d](vk::ShopStock& s) { return vk::unlockDefence(s, d); });
        for (int level = 1; level < def_max_up[static_cast<std::size_t>(d)]; ++level) {
            purchases.push_back([d](vk::ShopStock& s) { return vk::upgradeDefence(s, d); });
        }
    }
    return purchases;
}

// A child buys everything, reporting each purchase once it returned; the parent kills it at a different
// point each round. The gold gone must always be exactly the price of what is owned, and nothing reported
// may be missing.
TEST_F(ShopStoreTest, AKilledPurchaseLeavesBothTheGoldAndTheGoodsOrNeither) {
    constexpr int START_GOLD = 10'000'000;
    const std::string path = store().path();
    const auto purchases = buyingEverything();
    for (const int killAfter : {1, 9, 40}) {
        // The parent closes the store before the child opens the same path, and removing the file
        // makes each round start from an empty profile.
        store().close();
        ::unlink(path.c_str());
        const vktest::KilledChild killed = vktest::killAfterReports(killAfter, [&](const auto& report) {
            // _exit skips exit handlers and static destructors, which belong to the test program.
            // Codes 2 and 4 tell a failed open from a refused purchase.
            if (!store().open(path)) ::_exit(2);
            vk::profile::setGold(START_GOLD);
            vk::Shop shop;
            for (int i = 0; i < static_cast<int>(purchases.size()); ++i) {
                if (shop.purchase(purchases[static_cast<std::size_t>(i)]).outcome != vk::BuyOutcome::Bought) ::_exit(4);
                // Sent only after purchase() has returned, so a reported purchase is one the shop
                // claimed to have stored.
                report(i);
            }
        });
        const int reported = killed.lastReport;
        ASSERT_TRUE(killed.killedBySignal) << "the buyer stopped on its own with status " << killed.status;

        ASSERT_TRUE(store().open(path));
        const vk::ShopStock owned = vk::readShopStock();
        SCOPED_TRACE(testing::Message() << "killed after " << reported + 1 << " purchases");
        // Equality needs gold and goods to be stored together: a payment alone would make the left
        // side larger, goods alone the right.
        EXPECT_EQ(START_GOLD - owned.gold, paidFor(owned));
        vk::ShopStock expected = vk::freshStock();
        expected.gold = START_GOLD;
        // Replays the reported purchases in memory, including the last index. The check below asks
        // for at least their price, not exactly it, because the child may have finished another
        // purchase between its last report and the signal.
        for (int i = 0; i <= reported; ++i) purchases[static_cast<std::size_t>(i)](expected);
        EXPECT_GE(paidFor(owned), paidFor(expected)) << "a reported purchase was lost";
    }
}

// One damaged profile: the keys to store, a check of the stock read from them, and a fragment the
// log must contain. Flags are stored as integers too, such as clear_weapon_mp5 as 1.
struct DamagedCase {
    const char* name;
    std::map<std::string, int> stored;
    std::function<bool(const vk::ShopStock&)> readsAs;
    const char* logged;
};
// Printed by name in test lists and failures, not as raw bytes.
[[maybe_unused]] static void PrintTo(const DamagedCase& c, std::ostream* out) { *out << c.name; }


// WithParamInterface adds only the parameter. TestWithParam would bring in testing::Test a second
// time, next to the one the fixture already has.
class ShopDamagedProfileTest : public ShopStoreTest, public testing::WithParamInterface<DamagedCase> {};

TEST_P(ShopDamagedProfileTest, ReadsTheNearestSaneValueWithALogLine) {
    for (const auto& [key, value] : GetParam().stored) store().setInt(key, value);
    const vk::ShopStock stock = vk::readShopStock();
    EXPECT_TRUE(GetParam().readsAs(stock));
    EXPECT_TRUE(log.contains(GetParam().logged));

    // The next purchase stores the corrected values, so the battle reads what the shop showed.
    vk::profile::setGold(1000);
    vk::Shop shop;
    // No case damages defence 0, so this purchase does not itself overwrite the value under test.
    shop.purchase([](vk::ShopStock& s) { return vk::unlockDefence(s, 0); });
    EXPECT_EQ(vk::readShopStock(), shop.stock());
}

// Counts fall to the nearest allowed value, such as 50 items to 20 or 9 shotgun bullets to 8, and
// the earlier of two equal slots keeps its content. Locked content is treated in two ways: a slot
// naming a locked prop is emptied, but a locked gun in an armed slot (23, the crossbow) becomes
// unlocked. The case names become test names, so they must be unique and without spaces.
INSTANTIATE_TEST_SUITE_P(
    Values, ShopDamagedProfileTest,
    testing::Values(
        DamagedCase{"GunLevelPriceInNoRow", {{"weapon_up_ak47", 777}},
                    [](const vk::ShopStock& s) { return s.guns[GUN_AK47].level == 1; }, "weapon_up_ak47"},
        DamagedCase{"PropCountAboveItsCap", {{"prop_lv_1", 1}, {"boom_num", 50}},
                    [](const vk::ShopStock& s) { return s.props[0].count == 20; }, "boom_num"},
        DamagedCase{"TwoSlotsHoldingOneProp", {{"prop_lv_3", 2}, {"first_prop", 2}, {"two_prop", 2}},
                    [](const vk::ShopStock& s) { return s.propSlots == std::array<int, 4>{2, -1, -1, -1}; },
                    "prop 2 is in two slots"},
        DamagedCase{"SlotNamingPropNine", {{"three_prop", 9}},
                    [](const vk::ShopStock& s) { return s.propSlots[2] == vk::EMPTY_PROP_SLOT; }, "three_prop"},
        DamagedCase{"SlotHoldingALockedProp", {{"four_prop", 5}},
                    [](const vk::ShopStock& s) { return s.propSlots[3] == vk::EMPTY_PROP_SLOT; }, "locked"},
        DamagedCase{"OddShotgunMagazine", {{"now_bullet_shotgun", 9}},
                    [](const vk::ShopStock& s) { return s.guns[GUN_SHOTGUN].bullets == 8; }, "magazine sizes"},
        DamagedCase{"OneGunInBothArmedSlots", {{"clear_weapon_mp5", 1}, {"first_line", 11}, {"two_line", 21}},
                    [](const vk::ShopStock& s) { return s.armedSlots == std::array<int, 2>{GUN_MP5, vk::NO_GUN}; },
                    "armed in two slots"},
        DamagedCase{"ArmedGunMarkedLocked", {{"two_line", 23}},
                    [](const vk::ShopStock& s) { return s.guns[GUN_CROSSBOW].unlocked && s.armedSlots[1] == 3; },
                    "reading it as unlocked"},
        DamagedCase{"DefenceAboveItsMaximum", {{"def_lv_4", 7}},
                    [](const vk::ShopStock& s) { return s.defences[3] == 3; }, "def_lv_4"}),
    [](const testing::TestParamInfo<DamagedCase>& info) { return std::string(info.param.name); });

class ShopBattleTest : public vktest::BattleFixture {};

TEST_F(ShopBattleTest, TheNextBattleCarriesWhatWasBought) {
    vk::profile::initializeFirstRun();
    vk::profile::setGold(1'000'000);
    vk::Shop shop;
    shop.purchase([](vk::ShopStock& s) { return vk::unlockGun(s, GUN_MP5); });
    shop.purchase([](vk::ShopStock& s) { return vk::unlockGun(s, GUN_CROSSBOW); });
    for (int i = 0; i < 3; ++i) shop.purchase([](vk::ShopStock& s) { return vk::buyAmmunition(s, GUN_MP5); });
    shop.purchase([](vk::ShopStock& s) { return vk::buyAmmunition(s, GUN_CROSSBOW); });
    // One upgrade brings the MP5 to level 2, which is row 1 of the damage table read below.
    shop.purchase([](vk::ShopStock& s) { return vk::upgradeGun(s, GUN_MP5); });
    shop.purchase([](vk::ShopStock& s) { return vk::buyAmmunition(s, GUN_SHOTGUN); });
    shop.rearrange([](vk::ShopStock& s) { return vk::moveArmedGun(s, 0, 1); });
    shop.purchase([](vk::ShopStock& s) { return vk::unlockDefence(s, 1); });
    for (int prop : {0, 3}) shop.purchase([prop](vk::ShopStock& s) { return vk::unlockProp(s, prop); });
    for (int i = 0; i < 3; ++i) shop.purchase([](vk::ShopStock& s) { return vk::buyPropItem(s, 3); });
    shop.purchase([](vk::ShopStock& s) { return vk::upgradeProp(s, 3); });
    // Unlocking loaded props 0 and 3 into slots 0 and 1; this move puts prop 3 first and prop 0
    // second.
    shop.rearrange([](vk::ShopStock& s) { return vk::movePropSlot(s, 1, 0); });

    ASSERT_NE(startBattle(0, 0), nullptr);
    // The shotgun and the two armed guns. The fatal check on the size protects the indexing that
    // follows.
    ASSERT_EQ(view().gunInfos().size(), 3u);
    EXPECT_EQ(view().gunInfos()[0].type, GUN_SHOTGUN);
    EXPECT_EQ(view().gunInfos()[0].bullets, 8);
    EXPECT_EQ(view().gunInfos()[1].type, GUN_CROSSBOW);
    EXPECT_EQ(view().gunInfos()[1].bullets, 1);
    EXPECT_EQ(view().gunInfos()[2].type, GUN_MP5);
    EXPECT_EQ(view().gunInfos()[2].bullets, 90);
    EXPECT_EQ(view().gunInfos()[2].damage, gunDamageRangeInfos[GUN_MP5][1].damage);
    EXPECT_TRUE(view().ironPlateFitted());
    ASSERT_NE(services().equipPanel(), nullptr);
    const auto& items = services().equipPanel()->getItems();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->getType(), 3) << "the gas cylinder was moved into the first slot";
    EXPECT_EQ(items[0]->getCount(), 3);
    // The battle counts prop levels from zero: level 2 in the shop, after one upgrade, is 1 here.
    EXPECT_EQ(items[0]->getLevel(), 1);
    EXPECT_EQ(items[1]->getType(), 0);
    EXPECT_TRUE(items[1]->isEmptyItem()) << "the exploder was unlocked without items";
}

}  // namespace
