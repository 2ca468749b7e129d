#include "game/platform/free_coin_layer.h"

#include "engine/base/random.h"
#include "game/economy/profile.h"
#include "game/economy/profile_commit.h"
#include "game/economy/profile_keys.h"
#include "game/economy/profile_store.h"

int FreeCoinLayer::vungleSuccAddCoin() {
    const int step = static_cast<int>(engine::Random::draw() % kRewardSteps);
    vk::ProfileStore& store = vk::profileStore();
    // The first-reward mark and the gold are one change: a kill between them must not lose the reward.
    int amount = 0;
    vk::profile::writeTogether([&] {
        int base = kLaterRewardBase;
        if (!store.getBool(vk::key::NOT_FIRST_TIME_GET_FREE_COIN)) {
            store.setBool(vk::key::NOT_FIRST_TIME_GET_FREE_COIN, true);
            base = kFirstRewardBase;
        }
        amount = base + kRewardStepGold * step;
        vk::profile::addGold(amount);
    });
    return amount;
}
