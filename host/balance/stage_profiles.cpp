/*
 * Works out the profile of a player who has bought everything, and turns profile values into host
 * arguments. A new shop stock is bought up through the shop's own functions, committed to a fresh
 * profile, and compared with a new one, so only the changed keys remain.
 */
#include "host/balance/stage_profiles.h"

#include <limits>

#include "engine/base/log.h"
#include "game/economy/profile_first_run.h"
#include "game/economy/profile_snapshot.h"
#include "game/economy/shop_rules.h"
#include "game/economy/shop_stock_store.h"

namespace balance {

vk::ShopStock fullyBoughtStock() {
    vk::ShopStock stock = vk::freshStock();
    // Enough gold that the shop's limits end the buying, not the price.
    stock.gold = std::numeric_limits<int>::max() / 2;
    // Buys until the outcome is anything but Bought, so it ends only for goods that the shop stops
    // selling at some point.
    auto repeat = [](auto buy) {
        while (buy().outcome == vk::BuyOutcome::Bought) {
        }
    };
    for (int g = 0; g < GUN_TYPE_COUNT; ++g) {
        vk::unlockGun(stock, g);
        repeat([&] { return vk::upgradeGun(stock, g); });
        repeat([&] { return vk::buyAmmunition(stock, g); });
    }
    // Arms the two highest gun types, after the loop has unlocked them.
    vk::armGun(stock, GUN_TYPE_COUNT - 1, 0);
    vk::armGun(stock, GUN_TYPE_COUNT - 2, 1);
    for (int p = 0; p < vk::PROP_KIND_COUNT; ++p) {
        vk::unlockProp(stock, p);
        repeat([&] { return vk::upgradeProp(stock, p); });
        repeat([&] { return vk::buyPropItem(stock, p); });
    }
    for (int d = 0; d < vk::DEFENCE_KIND_COUNT; ++d) {
        vk::unlockDefence(stock, d);
        repeat([&] { return vk::upgradeDefence(stock, d); });
    }
    // The gold was only a means to buy and must not end up in the profile.
    stock.gold = 0;
    return stock;
}

ProfileValues fullyBoughtProfile() {
    // The report's own process has no writable directory, so this store lives in memory only: exactly
    // the scratch profile wanted, with nothing to say about it.
    engine::Log::setEchoToStderr(false);
    // The order matters: the stock is committed onto an initialized profile, and the differences
    // are read only after that.
    vk::profile::initializeFirstRun();
    vk::commitShopStock(fullyBoughtStock());
    const ProfileValues changed = vk::profile::differencesFromNewProfile();
    engine::Log::setEchoToStderr(true);
    return changed;
}

// Each entry becomes two arguments, so a key "a" with the value "5" gives "--profile-set" and then
// "a=5".
std::vector<std::string> profileSetArgs(const ProfileValues& values) {
    std::vector<std::string> args;
    for (const auto& [key, value] : values) {
        args.push_back("--profile-set");
        args.push_back(key + "=" + value);
    }
    return args;
}

}  // namespace balance
