/*
 * Checks the shop's buying and slot rules as plain functions on a ShopStock value, with no scene
 * or stored profile involved. A test builds a stock with a chosen amount of gold, calls rules on
 * it, then compares the returned Purchase and the fields left in the stock. Rules that can be
 * bought repeatedly share one table of ladders: pricesUntilRefused buys until the shop says no,
 * and valueAfter reads the field the rule raised. The stock carries over from call to call within
 * a test, so the order of the calls matters.
 */
#include "game/economy/shop_prices.h"
#include "game/economy/shop_rules.h"

#include <gtest/gtest.h>

#include <ostream>

#include <vector>

namespace {

using vk::BuyOutcome;
using vk::Purchase;
using vk::ShopStock;

// The default covers each ladder in the table below many times over (the dearest, MissileLevels,
// adds up to 60000), so a refusal there comes from a limit and not from a lack of gold. Tests
// about payment pass an exact amount instead.
ShopStock richStock(int gold = 10'000'000) {
    ShopStock stock = vk::freshStock();
    stock.gold = gold;
    return stock;
}

// Buys until the shop refuses: the prices paid, in order, and the refusal.
std::vector<int> pricesUntilRefused(ShopStock& stock, Purchase (*rule)(ShopStock&, int), int index,
                                    BuyOutcome& refusal) {
    std::vector<int> paid;
    // The loop has no bound of its own; it ends because the rule refuses once a maximum is
    // reached. Gold is compared around each call, so a wrong charge is caught at the step that
    // made it and not just in the total.
    for (;;) {
        const int before = stock.gold;
        const Purchase p = rule(stock, index);
        if (p.outcome != BuyOutcome::Bought) {
            refusal = p.outcome;
            EXPECT_EQ(stock.gold, before) << "a refusal charged gold";
            return paid;
        }
        EXPECT_EQ(stock.gold, before - p.price);
        paid.push_back(p.price);
    }
}

TEST(ShopGunsTest, UnlockingArmsIntoTheFirstFreeSlotUntilThreeAreArmed) {
    ShopStock stock = richStock(2000);
    const Purchase mp5 = vk::unlockGun(stock, GUN_MP5);
    EXPECT_EQ(mp5.outcome, BuyOutcome::Bought);
    EXPECT_EQ(mp5.price, 2000);
    EXPECT_EQ(stock.gold, 0);
    EXPECT_EQ(stock.armedSlots[0], GUN_MP5);
    // One filled slot already gives 2, because the shotgun counts as armed without taking a slot.
    EXPECT_EQ(vk::armedGunCount(stock), 2);

    stock.gold = 1'000'000;
    vk::unlockGun(stock, GUN_AK47);
    EXPECT_EQ(stock.armedSlots[1], GUN_AK47);
    vk::unlockGun(stock, GUN_CROSSBOW);
    EXPECT_TRUE(stock.guns[GUN_CROSSBOW].unlocked);
    EXPECT_FALSE(vk::isArmed(stock, GUN_CROSSBOW)) << "a fourth gun is bought unarmed";
    // Unavailable also answers for a gun that is already owned, even one that is not armed.
    EXPECT_EQ(vk::unlockGun(stock, GUN_CROSSBOW).outcome, BuyOutcome::Unavailable);
    EXPECT_EQ(vk::unlockGun(stock, GUN_SHOTGUN).outcome, BuyOutcome::Unavailable);
}

TEST(ShopGunsTest, ArmingAFourthGunReplacesSlotTwoOrTheSlotItIsDroppedOn) {
    ShopStock stock = richStock();
    // The first two guns fill the slots and the other two are bought unarmed, so the slots start
    // as {GUN_MP5, GUN_AK47}.
    for (int gun : {GUN_MP5, GUN_AK47, GUN_CROSSBOW, GUN_FLAME}) vk::unlockGun(stock, gun);
    ASSERT_TRUE(vk::armGun(stock, GUN_CROSSBOW));
    EXPECT_EQ(stock.armedSlots, (std::array<int, 2>{GUN_MP5, GUN_CROSSBOW}));
    EXPECT_FALSE(vk::isArmed(stock, GUN_AK47));
    ASSERT_TRUE(vk::armGun(stock, GUN_FLAME, 0));
    EXPECT_EQ(stock.armedSlots, (std::array<int, 2>{GUN_FLAME, GUN_CROSSBOW}));
    EXPECT_FALSE(vk::armGun(stock, GUN_FLAME)) << "an armed gun is not armed twice";
    EXPECT_FALSE(vk::armGun(stock, GUN_M42)) << "a locked gun cannot be armed";
    EXPECT_FALSE(vk::armGun(stock, GUN_SHOTGUN));
}

TEST(ShopGunsTest, DisarmingAndSwappingSlots) {
    ShopStock stock = richStock();
    vk::unlockGun(stock, GUN_MP5);
    vk::unlockGun(stock, GUN_AK47);
    ASSERT_TRUE(vk::moveArmedGun(stock, 0, 1));
    EXPECT_EQ(stock.armedSlots, (std::array<int, 2>{GUN_AK47, GUN_MP5}));
    ASSERT_TRUE(vk::disarmGun(stock, 0));
    EXPECT_EQ(stock.armedSlots, (std::array<int, 2>{vk::NO_GUN, GUN_MP5}));
    EXPECT_FALSE(vk::disarmGun(stock, 0)) << "an empty slot has nothing to disarm";
    ASSERT_TRUE(vk::moveArmedGun(stock, 1, 0)) << "a gun moves into an empty slot";
    EXPECT_EQ(stock.armedSlots, (std::array<int, 2>{GUN_MP5, vk::NO_GUN}));
    EXPECT_FALSE(vk::moveArmedGun(stock, 1, 0)) << "an empty slot moves nothing";
    EXPECT_TRUE(vk::isArmed(stock, GUN_SHOTGUN)) << "the shotgun stays armed whatever the slots hold";
    EXPECT_TRUE(vk::armGun(stock, GUN_AK47, 1));
    EXPECT_EQ(vk::armedGunCount(stock), 3);
}

struct LadderCase {
    const char* name;
    Purchase (*rule)(ShopStock&, int);
    // A gun, prop or defence number, depending on which rule the case names.
    int index;
    std::vector<int> prices;   // every price paid until the shop says the maximum is reached
    int finalValue;
};
// Printed by name in test lists and failures, not as raw bytes.
[[maybe_unused]] static void PrintTo(const LadderCase& c, std::ostream* out) { *out << c.name; }


class ShopLadderTest : public testing::TestWithParam<LadderCase> {};

// The rule's function pointer tells which field it raises. Any rule not named here falls through
// to the defence levels, so a new kind of rule needs its own line.
int valueAfter(const LadderCase& c, const ShopStock& stock) {
    if (c.rule == vk::upgradeGun) return stock.guns[c.index].level;
    if (c.rule == vk::buyAmmunition) return stock.guns[c.index].bullets;
    if (c.rule == vk::buyPropItem) return stock.props[c.index].count;
    if (c.rule == vk::upgradeProp) return stock.props[c.index].level;
    return stock.defences[c.index];
}

TEST_P(ShopLadderTest, PaysEachStepThenRefusesAtTheMaximum) {
    const LadderCase& c = GetParam();
    ShopStock stock = richStock();
    // The ladder starts just after the unlock, which is set by hand so that its price stays out of
    // the list. Guns carry a flag for this, while props and defences count as locked at level 0.
    if (c.rule == vk::upgradeGun || c.rule == vk::buyAmmunition) stock.guns[c.index].unlocked = true;
    if (c.rule == vk::buyPropItem || c.rule == vk::upgradeProp) stock.props[c.index].level = 1;
    if (c.rule == vk::upgradeDefence) stock.defences[c.index] = 1;
    BuyOutcome refusal = BuyOutcome::Bought;
    EXPECT_EQ(pricesUntilRefused(stock, c.rule, c.index, refusal), c.prices);
    EXPECT_EQ(refusal, BuyOutcome::AtMaximum);
    EXPECT_EQ(valueAfter(c, stock), c.finalValue);
}

// Parentheses pick the constructor that repeats one value: times(3, 400) is {400, 400, 400}.
// Braces would make a list of the two numbers instead.
std::vector<int> times(int count, int price) { return std::vector<int>(static_cast<std::size_t>(count), price); }

// Levels start at 1, so a level ladder ends at one more than its number of prices;
// LightningHasNoUpgrade therefore has no prices, ends at 1 and is refused on the first call. An
// MP5 pack holds 30 bullets and the cap is 400: 13 packs make 390, and the 14th still costs the
// full 150 though it adds only 10.
INSTANTIATE_TEST_SUITE_P(
    Maxima, ShopLadderTest,
    testing::Values(
        LadderCase{"ShotgunLevels", vk::upgradeGun, GUN_SHOTGUN, {300, 1500, 3000, 5500, 12000}, 6},
        LadderCase{"M42Levels", vk::upgradeGun, GUN_M42, {2000, 4000, 8000, 14000, 25000}, 6},
        LadderCase{"ShotgunMagazine", vk::buyAmmunition, GUN_SHOTGUN, {500, 2000, 5000}, 12},
        LadderCase{"CrossbowArrowsOnePerPack", vk::buyAmmunition, GUN_CROSSBOW, times(20, 400), 20},
        LadderCase{"Mp5PacksStopAtTheCap", vk::buyAmmunition, GUN_MP5, times(14, 150), 400},
        LadderCase{"LightningTwice", vk::buyPropItem, 6, {2000, 2000}, 2},
        LadderCase{"ArrowRainItems", vk::buyPropItem, 4, times(10, 1500), 10},
        LadderCase{"ExploderLevels", vk::upgradeProp, 0, {800, 1500, 3000, 6000}, 5},
        LadderCase{"IceLevels", vk::upgradeProp, 2, {1500, 3000, 8000}, 4},
        LadderCase{"ArrowRainLevels", vk::upgradeProp, 4, {6000}, 2},
        LadderCase{"StopSignLevels", vk::upgradeProp, 5, {3000, 8000}, 3},
        LadderCase{"LightningHasNoUpgrade", vk::upgradeProp, 6, {}, 1},
        LadderCase{"RockLevels", vk::upgradeDefence, 0, {4000, 6000, 10000}, 4},
        LadderCase{"MissileLevels", vk::upgradeDefence, 2, {10000, 20000, 30000}, 4},
        LadderCase{"FenceEndsAtThree", vk::upgradeDefence, 3, {6000, 12000}, 3},
        LadderCase{"MineEndsAtThree", vk::upgradeDefence, 4, {4000, 6000}, 3}),
    [](const testing::TestParamInfo<LadderCase>& info) { return std::string(info.param.name); });

TEST(ShopPaymentTest, GoldMustCoverThePriceAndExactlyEnoughSucceeds) {
    ShopStock stock = richStock(149);
    stock.guns[GUN_MP5].unlocked = true;
    // Taken after the setup, so the comparison covers the whole stock, gold included. At 149 the
    // player is one short of the 150 a pack costs, and the refusal still reports that price.
    const ShopStock before = stock;
    const Purchase refused = vk::buyAmmunition(stock, GUN_MP5);
    EXPECT_EQ(refused.outcome, BuyOutcome::TooLittleGold);
    EXPECT_EQ(refused.price, 150);
    EXPECT_EQ(stock, before) << "a refused purchase changes nothing";

    stock.gold = 150;
    EXPECT_EQ(vk::buyAmmunition(stock, GUN_MP5).outcome, BuyOutcome::Bought);
    EXPECT_EQ(stock.gold, 0);
    EXPECT_EQ(stock.guns[GUN_MP5].bullets, 30);
}

TEST(ShopPaymentTest, LockedThingsAreNotSold) {
    ShopStock stock = richStock();
    const ShopStock before = stock;
    // There is gold enough for all of these, so each refusal comes from the lock or the index. The
    // numbers 7 and -1 get the same answer as a locked item and leave the stock untouched.
    EXPECT_EQ(vk::upgradeGun(stock, GUN_AK47).outcome, BuyOutcome::Unavailable);
    EXPECT_EQ(vk::buyAmmunition(stock, GUN_AK47).outcome, BuyOutcome::Unavailable);
    EXPECT_EQ(vk::buyPropItem(stock, 0).outcome, BuyOutcome::Unavailable);
    EXPECT_EQ(vk::upgradeProp(stock, 0).outcome, BuyOutcome::Unavailable);
    EXPECT_EQ(vk::upgradeDefence(stock, 0).outcome, BuyOutcome::Unavailable);
    EXPECT_EQ(vk::unlockProp(stock, 7).outcome, BuyOutcome::Unavailable);
    EXPECT_EQ(vk::unlockDefence(stock, -1).outcome, BuyOutcome::Unavailable);
    EXPECT_EQ(stock, before);
}

TEST(ShopPropsTest, UnlockingLoadsTheFirstFreeSlot) {
    ShopStock stock = richStock(vk::PROP_UNLOCK_PRICE[0]);
    EXPECT_EQ(vk::unlockProp(stock, 0).price, vk::PROP_UNLOCK_PRICE[0]);
    EXPECT_EQ(stock.props[0].level, 1);
    // Slots hold prop numbers counted from 0, so 0 here means the first prop is loaded; an empty
    // slot needs a value of its own.
    EXPECT_EQ(stock.propSlots[0], 0);
    EXPECT_EQ(vk::occupiedPropSlotCount(stock), 1);
    EXPECT_EQ(stock.gold, 0);

    stock.gold = 1'000'000;
    for (int prop : {1, 2, 3}) vk::unlockProp(stock, prop);
    // Props 0 to 3 went into slots 0 to 3 in that order, so prop 1 sits in slot 1 and this leaves
    // a gap in the middle of the row.
    ASSERT_TRUE(vk::unloadProp(stock, 1));
    EXPECT_EQ(stock.propSlots[1], vk::EMPTY_PROP_SLOT);
    vk::unlockProp(stock, 4);
    EXPECT_EQ(stock.propSlots[1], 4) << "the next prop unlocked fills the emptied slot";
    vk::unlockProp(stock, 5);
    EXPECT_EQ(vk::propSlotOf(stock, 5), -1) << "with four slots loaded a new prop stays out";
    EXPECT_EQ(stock.props[5].level, 1);
}

TEST(ShopPropsTest, LoadingTogglingAndMovingSlots) {
    ShopStock stock = richStock();
    for (int prop = 0; prop < 6; ++prop) vk::unlockProp(stock, prop);
    ASSERT_EQ(stock.propSlots, (std::array<int, 4>{0, 1, 2, 3}));
    EXPECT_FALSE(vk::toggleProp(stock, 4)) << "the checkbox loads only while a slot is free";
    ASSERT_TRUE(vk::loadProp(stock, 4)) << "a dragged prop replaces the fourth slot";
    EXPECT_EQ(stock.propSlots, (std::array<int, 4>{0, 1, 2, 4}));
    ASSERT_TRUE(vk::loadProp(stock, 5, 1));
    EXPECT_EQ(stock.propSlots, (std::array<int, 4>{0, 5, 2, 4}));
    EXPECT_FALSE(vk::loadProp(stock, 5, 0)) << "a prop is in one slot at most";
    EXPECT_FALSE(vk::loadProp(stock, 6)) << "a locked prop is not loaded";
    // Toggling a loaded prop takes it out and leaves its slot empty; the others do not close up.
    // The move from slot 0 to slot 2 then fills that gap, and the later toggle of prop 1 lands in
    // slot 0, the only free one.
    ASSERT_TRUE(vk::toggleProp(stock, 2));
    EXPECT_EQ(stock.propSlots, (std::array<int, 4>{0, 5, -1, 4}));
    ASSERT_TRUE(vk::movePropSlot(stock, 0, 2));
    EXPECT_EQ(stock.propSlots, (std::array<int, 4>{-1, 5, 0, 4}));
    ASSERT_TRUE(vk::movePropSlot(stock, 1, 3));
    EXPECT_EQ(stock.propSlots, (std::array<int, 4>{-1, 4, 0, 5}));
    ASSERT_TRUE(vk::toggleProp(stock, 1));
    EXPECT_EQ(stock.propSlots, (std::array<int, 4>{1, 4, 0, 5}));
}

TEST(ShopDefencesTest, UnlockThenUpgrade) {
    ShopStock stock = richStock(3000);
    EXPECT_EQ(vk::upgradeDefence(stock, 0).outcome, BuyOutcome::Unavailable);
    EXPECT_EQ(vk::unlockDefence(stock, 0).price, 3000);
    EXPECT_EQ(stock.defences[0], 1);
    EXPECT_EQ(vk::unlockDefence(stock, 0).outcome, BuyOutcome::Unavailable);
    // The unlock spent all 3000, and the first upgrade costs 4000.
    EXPECT_EQ(vk::upgradeDefence(stock, 0).outcome, BuyOutcome::TooLittleGold);
    stock.gold = 12000;
    // The level is set directly, so the 12000 is needed for the last step alone. That step takes
    // all of it, yet the next call answers AtMaximum and not TooLittleGold: the maximum takes
    // precedence over the price.
    stock.defences[3] = 2;
    EXPECT_EQ(vk::upgradeDefence(stock, 3).price, 12000) << "the fence from 2 to 3";
    EXPECT_EQ(vk::upgradeDefence(stock, 3).outcome, BuyOutcome::AtMaximum);
}

}  // namespace
