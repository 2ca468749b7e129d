#include "game/platform/free_coin_layer.h"

#include "engine/base/random.h"
#include "engine/base/settings.h"
#include "game/economy/profile.h"
#include "game/economy/profile_keys.h"

int FreeCoinLayer::vungleSuccAddCoin() {
    const int step = static_cast<int>(engine::Random::draw() % kRewardSteps);
    auto& store = engine::Settings::instance();
    // The first-reward mark and the gold are one change: a kill between them must not lose the reward.
    engine::Settings::Transaction award(store);
    int base = kLaterRewardBase;
    if (!store.getBool(vk::key::NOT_FIRST_TIME_GET_FREE_COIN)) {
        store.setBool(vk::key::NOT_FIRST_TIME_GET_FREE_COIN, true);
        base = kFirstRewardBase;
    }
    const int amount = base + kRewardStepGold * step;
    vk::profile::addGold(amount);
    award.commit();
    return amount;
}
