// Changes of several keys reach the profile whole: the disk fills up right after one commit, so a change
// written key by key would leave its first key on disk and lose the rest (a purchase's gold without its
// goods).
#include <gtest/gtest.h>

#include "engine/base/settings.h"
#include "game/battle/run_control.h"
#include "game/economy/profile.h"
#include "game/economy/profile_catalogue.h"
#include "game/economy/profile_first_run.h"
#include "game/economy/profile_keys.h"
#include "game/economy/shop.h"
#include "game/economy/shop_rules.h"
#include "game/economy/shop_stock_store.h"
#include "game/guns/clip.h"
#include "game/platform/free_coin_layer.h"
#include "tests/game/battle_fixture.h"
#include "tests/support/full_disk.h"

namespace vktest {

class GroupedWritesTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        reopenSettings();   // through the disk that fills up
        store().setInt("warm_up", 1);
    }
    engine::Settings& store() { return engine::Settings::instance(); }
    // Restarts the game once the disk has filled up after one commit, and gives the disk its room back.
    void restartAfterOneCommit() {
        store().close();
        disk.setFull(false);
        reopenSettings();
    }
    FullDisk disk;
};

TEST_F(GroupedWritesTest, FirstRunValuesAreOneCommit) {
    store().remove(vk::key::isONE);
    disk.fillAfterCommits(1);
    ASSERT_TRUE(vk::profile::initializeFirstRun());
    restartAfterOneCommit();
    for (const vk::ProfileKeyInfo& info : vk::profileCatalogue()) {
        EXPECT_EQ(store().has(info.key), info.writtenAtFirstRun) << info.key;
    }
}

TEST_F(GroupedWritesTest, TheFirstFreeCoinRewardAndItsMarkAreOneCommit) {
    vk::profile::setGold(10);
    store().remove(vk::key::NOT_FIRST_TIME_GET_FREE_COIN);
    disk.fillAfterCommits(1);
    const int amount = FreeCoinLayer::vungleSuccAddCoin();
    restartAfterOneCommit();
    EXPECT_TRUE(store().getBool(vk::key::NOT_FIRST_TIME_GET_FREE_COIN));
    EXPECT_EQ(vk::profile::gold(), 10 + amount);
}

TEST_F(GroupedWritesTest, ARunsGoldAndBulletsAreOneCommit) {
    vk::profile::setGold(10);
    vk::profile::setArmedSlotGun(0, GUN_MP5);
    vk::profile::setSpareBullets(GUN_MP5, 150);
    startBattle(0, 0);
    run().updateScore(50);
    view().clips()[1]->updateMagazine(true);
    const int left = static_cast<int>(view().clips()[1]->getTotal());
    disk.fillAfterCommits(1);
    run().GameOver();
    restartAfterOneCommit();
    EXPECT_EQ(vk::profile::spareBullets(GUN_MP5), left);
    EXPECT_EQ(vk::profile::gold(), 110);
}

TEST_F(GroupedWritesTest, APurchasesGoldAndGoodsAreOneCommit) {
    vk::profile::setGold(10000);
    const int before = vk::profile::gold();
    vk::Shop shop;
    disk.fillAfterCommits(1);   // the disk fills up after the first write of the purchase
    const vk::Purchase bought = shop.purchase([](vk::ShopStock& s) { return vk::unlockGun(s, GUN_MP5); });
    ASSERT_EQ(bought.outcome, vk::BuyOutcome::Bought);
    restartAfterOneCommit();
    const vk::ShopStock owned = vk::readShopStock();
    EXPECT_TRUE(owned.guns[GUN_MP5].unlocked);
    EXPECT_EQ(owned.gold, before - bought.price);
}

}  // namespace vktest
