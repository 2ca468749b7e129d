/*
 * Drives a real shop scene with taps and drags, then checks the outcome on screen and in the
 * stored profile. A test calls open() first, which stores the gold and sign-in state and puts a
 * new scene up; the other helpers use the pointer it leaves in shop. Taps are aimed at world
 * positions taken from the scene, so layout and page scrolling are tested along with the buying.
 */
#include "engine/base/settings.h"
#include "engine/media/label.h"
#include "engine/media/label_atlas.h"
#include "engine/scene/scene.h"
#include "game/common/vk_menu_item_image.h"
#include "game/economy/consume_scene.h"
#include "game/economy/profile.h"
#include "game/scenes/shop_scene.h"
#include "tests/support/engine_fixture.h"

#include <gtest/gtest.h>

namespace {

engine::Settings& store() { return engine::Settings::instance(); }

// Half the content size is a point in the node's own space; the conversion adds the offsets of its
// parents, which a tap needs.
engine::Vec2 centreOf(const engine::Node* node) {
    return node->convertToWorldSpace({node->contentSize().width / 2, node->contentSize().height / 2});
}

class ShopSceneTest : public vktest::EngineFixture {
protected:
    // The dialog flags are process-wide; a test that opened a dialog must not block the next one.
    void TearDown() override {
        _Shadow = false;
        onSign = false;
        EngineFixture::TearDown();
    }

    // `signedInToday` false: a first ever day, whose sign-in award opens over the shop.
    ShopScene& open(int gold, bool signedInToday = true) {
        // Gold and sign-in marks are stored before the scene exists, so its first frame already
        // works from them.
        vk::profile::setGold(gold);
        if (signedInToday) {
            ConsumeScene::saveToday();
            store().setBool("today_time_save", true);
        }
        engine::Scene* scene = runEmptyScene();
        shop = ShopScene::create();
        scene->addChild(shop);
        step();
        return *shop;
    }

    void tapButton(const ShopButton& button) { tap(centreOf(button.item)); }

    // The fatal assertion at the end leaves only this helper; the calling test would run on with
    // the wrong page.
    void turnTo(int page) {
        tap(shop->tabPosition(page));
        advance(0.5);
        ASSERT_EQ(shop->currentPage(), page);
    }

    ShopScene* shop = nullptr;
};

TEST_F(ShopSceneTest, ButtonsBuyAndTheGoldDisplayFollows) {
    // The unlock costs 2000, so 2100 leaves 100. The label puts a colon after the thousands:
    // 2:100, then plain 100.
    open(2100);
    EXPECT_EQ(shop->goldLabel()->string(), "2:100");
    tapButton(shop->gunButtons(GUN_MP5).unlock);
    step();
    EXPECT_EQ(store().getInt("first_line"), 11);
    EXPECT_EQ(shop->goldLabel()->string(), "100");
    EXPECT_FALSE(shop->gunButtons(GUN_MP5).unlock.item->isVisible());
    EXPECT_TRUE(shop->gunButtons(GUN_MP5).ammunition.item->isVisible());

    // Bought without bullets: the card and the armed slot say so and where they are bought.
    EXPECT_NE(shop->gunCardAmmunition(GUN_MP5)->string().find("buy below"), std::string::npos);
    EXPECT_TRUE(shop->armedSlotEmptyNotice(0)->isVisible());
    EXPECT_FALSE(shop->armedSlotEmptyNotice(1)->isVisible());

    tapButton(shop->gunButtons(GUN_MP5).ammunition);   // 150 for 100 gold
    step();
    EXPECT_EQ(vk::profile::spareBullets(GUN_MP5), 0);
    EXPECT_EQ(vk::profile::gold(), 100);

    // Exactly the price: a purchase may bring the gold down to zero.
    vk::profile::setGold(150);
    tapButton(shop->gunButtons(GUN_MP5).ammunition);
    step();
    EXPECT_GT(vk::profile::spareBullets(GUN_MP5), 0);
    EXPECT_EQ(shop->gunCardAmmunition(GUN_MP5)->string().find("buy below"), std::string::npos);
    EXPECT_FALSE(shop->armedSlotEmptyNotice(0)->isVisible());
}

TEST_F(ShopSceneTest, NothingIsBoughtUnderADialog) {
    // 2000 is just the price of the MP5, so only the open dialog can stop the purchase.
    open(2000, false);
    ASSERT_TRUE(onSign) << "the first day's sign-in award is open";
    tapButton(shop->gunButtons(GUN_MP5).unlock);
    step();
    EXPECT_EQ(vk::profile::gold(), 2000);
    EXPECT_FALSE(shop->stock().guns[GUN_MP5].unlocked);
}

TEST_F(ShopSceneTest, ARefusedPurchaseSaysWhyOverItsButton) {
    open(100);
    const auto shownWords = [this] {
        std::vector<std::string> words;
        for (engine::Node* child : shop->children()) {
            if (auto* label = dynamic_cast<engine::Label*>(child)) words.push_back(label->string());
        }
        return words;
    };
    tapButton(shop->gunButtons(GUN_MP5).unlock);
    EXPECT_EQ(shownWords(), std::vector<std::string>{"Not enough gold"});
    EXPECT_EQ(vk::profile::gold(), 100);
    advance(1.0);
    EXPECT_TRUE(shownWords().empty()) << "the words fade out and go";
}

TEST_F(ShopSceneTest, TwoTapsInOneFrameBuyOnce) {
    open(1'000'000);
    // No step separates these two taps, so the second must be ignored: level 1 becomes 2, not 3.
    // After a step the button works again, and the gold shows two prices paid, 300 and 1500.
    tapButton(shop->gunButtons(GUN_SHOTGUN).upgrade);
    tapButton(shop->gunButtons(GUN_SHOTGUN).upgrade);
    EXPECT_EQ(vk::profile::gunLevel(GUN_SHOTGUN), 2);
    step();
    tapButton(shop->gunButtons(GUN_SHOTGUN).upgrade);
    EXPECT_EQ(vk::profile::gunLevel(GUN_SHOTGUN), 3);
    EXPECT_EQ(vk::profile::gold(), 1'000'000 - 300 - 1500);
}

TEST_F(ShopSceneTest, PagesTurnByTabsAndByDragging) {
    open(0);
    turnTo(3);
    drag({500, 400}, {800, 400});   // far enough to the right: back one page
    advance(0.5);
    EXPECT_EQ(shop->currentPage(), 2);
    drag({500, 400}, {450, 400});   // too short: the page settles back
    advance(0.5);
    EXPECT_EQ(shop->currentPage(), 2);
    EXPECT_NEAR(centreOf(shop->propButtons(0).unlock.item).x, 110, 1) << "the prop page is in view";
}

TEST_F(ShopSceneTest, GunCardsDragOntoArmedSlotsAndSlotIconsTapOutOrSwap) {
    open(1'000'000);
    // The first two guns bought fill both slots, which leaves the crossbow unarmed for the drag.
    // The step lets the next tap count.
    for (int gun : {GUN_MP5, GUN_AK47, GUN_CROSSBOW}) {
        tapButton(shop->gunButtons(gun).unlock);
        step();
    }
    ASSERT_EQ(shop->stock().armedSlots, (std::array<int, 2>{GUN_MP5, GUN_AK47}));
    drag(shop->gunCardPosition(GUN_CROSSBOW), shop->armedSlotPosition(0));
    EXPECT_EQ(shop->stock().armedSlots, (std::array<int, 2>{GUN_CROSSBOW, GUN_AK47}));
    // The stored code is 10 plus the gun for the first slot and 20 plus the gun for the second.
    // The crossbow is 3, hence 13 here; the swap below turns 13 and 22 into 12 and 23.
    EXPECT_EQ(store().getInt("first_line"), 13);

    drag(shop->armedSlotPosition(1), shop->armedSlotPosition(0));
    EXPECT_EQ(store().getInt("first_line"), 12);
    EXPECT_EQ(store().getInt("two_line"), 23);

    tap(shop->armedSlotPosition(0));
    // Emptying slot 0 does not move the other gun up. The weapon count of 2 is the shotgun and the
    // crossbow.
    EXPECT_EQ(shop->stock().armedSlots, (std::array<int, 2>{vk::NO_GUN, GUN_CROSSBOW}));
    EXPECT_EQ(store().getInt("now_weapon_num"), 2);
    drag(shop->gunCardPosition(GUN_SHOTGUN), shop->armedSlotPosition(0));
    EXPECT_EQ(store().getInt("first_line"), 0) << "the shotgun has no slot to take";
}

TEST_F(ShopSceneTest, PropCardsDragOntoBattleSlots) {
    open(1'000'000);
    turnTo(2);
    for (int prop = 0; prop < 5; ++prop) {
        tapButton(shop->propButtons(prop).unlock);
        step();
    }
    ASSERT_EQ(shop->stock().propSlots, (std::array<int, 4>{0, 1, 2, 3}));
    drag(shop->propCardPosition(4), shop->propSlotPosition(1));
    EXPECT_EQ(store().getInt("two_prop"), 4);
    tap(shop->propSlotPosition(2));
    // An empty prop slot is -1, since 0 names the first prop.
    EXPECT_EQ(store().getInt("three_prop"), -1);
    EXPECT_EQ(store().getInt("equip_prop_new"), 3);
    tap(centreOf(shop->propButtons(1).checkbox));
    EXPECT_EQ(store().getInt("three_prop"), 1) << "the checkbox loads into the free slot";
}

TEST_F(ShopSceneTest, TheFirstMoveEndsTheFirstVisitHint) {
    store().setBool("one_shop", true);
    open(0);
    ASSERT_TRUE(shop->hintShown());
    // A move of 20 is too short to turn a page, yet it must end the hint and clear the stored
    // flag.
    drag({500, 100}, {520, 100});
    EXPECT_FALSE(shop->hintShown());
    EXPECT_FALSE(store().getBool("one_shop"));
}

}  // namespace
