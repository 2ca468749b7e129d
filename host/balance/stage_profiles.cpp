#include "host/balance/stage_profiles.h"

#include <limits>

#include "engine/base/log.h"
#include "engine/base/settings.h"
#include "game/economy/profile_catalogue.h"
#include "game/economy/profile_first_run.h"
#include "game/economy/shop_rules.h"
#include "game/economy/shop_stock_store.h"

namespace balance {
namespace {

vk::ShopStock fullyBoughtStock() {
    vk::ShopStock stock = vk::freshStock();
    stock.gold = std::numeric_limits<int>::max() / 2;
    auto repeat = [](auto buy) {
        while (buy().outcome == vk::BuyOutcome::Bought) {
        }
    };
    for (int g = 0; g < GUN_TYPE_COUNT; ++g) {
        vk::unlockGun(stock, g);
        repeat([&] { return vk::upgradeGun(stock, g); });
        repeat([&] { return vk::buyAmmunition(stock, g); });
    }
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
    stock.gold = 0;
    return stock;
}

std::string storedText(const engine::Settings& store, const vk::ProfileKeyInfo& info) {
    switch (info.type) {
        case vk::ProfileValueType::Int: return std::to_string(store.getInt(info.key, info.fallback));
        case vk::ProfileValueType::Bool: return store.getBool(info.key, info.fallback != 0) ? "1" : "0";
        case vk::ProfileValueType::String: return store.getString(info.key);
    }
    return {};
}

}  // namespace

ProfileValues fullyBoughtProfile() {
    // The report's own process has no writable directory, so this store lives in memory only: exactly
    // the scratch profile wanted, with nothing to say about it.
    engine::Log::setEchoToStderr(false);
    auto& store = engine::Settings::instance();
    vk::profile::initializeFirstRun();
    ProfileValues fresh;
    for (const auto& info : vk::profileCatalogue()) fresh[info.key] = storedText(store, info);
    vk::commitShopStock(fullyBoughtStock());
    ProfileValues changed;
    for (const auto& info : vk::profileCatalogue()) {
        const std::string value = storedText(store, info);
        if (value != fresh[info.key]) changed[info.key] = value;
    }
    engine::Log::setEchoToStderr(true);
    return changed;
}

std::vector<std::string> profileSetArgs(const ProfileValues& values) {
    std::vector<std::string> args;
    for (const auto& [key, value] : values) {
        args.push_back("--profile-set");
        args.push_back(key + "=" + value);
    }
    return args;
}

}  // namespace balance
