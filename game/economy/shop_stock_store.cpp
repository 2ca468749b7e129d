#include "game/economy/shop_stock_store.h"

#include "engine/base/log.h"
#include "engine/base/settings.h"
#include "game/economy/profile.h"
#include "game/economy/profile_keys.h"

#include <climits>
#include <string>
#include <variant>
#include <vector>

namespace vk {
namespace {

engine::Settings& store() { return engine::Settings::instance(); }

int readShotgunMagazine() {
    const int magazine = profile::shotgunMagazine();
    const int step = WEA_BULLET_NEW_NUM[GUN_SHOTGUN];
    // Takes off whatever lies above the last full step. If the first size were 6 and the step 2, a
    // stored 9 would give 9 - 3 % 2 = 8, and a stored 8 would stay 8.
    const int sane = magazine - (magazine - SHOTGUN_MAGAZINE_FIRST) % step;
    if (sane != magazine) {
        engine::log("Shop: \"%s\" holds %d, between two magazine sizes; reading %d", now_bullet[GUN_SHOTGUN],
                    magazine, sane);
    }
    return sane;
}

void readGuns(ShopStock& stock) {
    for (int gun = 0; gun < GUN_TYPE_COUNT; ++gun) {
        GunStock& g = stock.guns[gun];
        g.unlocked = gun == GUN_SHOTGUN || store().getBool(gun_buy[gun]);
        g.level = profile::gunLevel(gun);
        g.bullets = gun == GUN_SHOTGUN ? readShotgunMagazine() : profile::spareBullets(gun);
    }
    for (int slot = 0; slot < ARMED_SLOT_COUNT; ++slot) {
        const int gun = profile::armedSlotGun(slot);
        // The slots are filled in order, so armedSlotOf sees just the earlier ones. With gun 3
        // stored in both, slot 0 keeps it and slot 1 is left at its default, NO_GUN. The test
        // comes before the unlocking below, so a duplicate changes nothing.
        if (gun != NO_GUN && armedSlotOf(stock, gun) >= 0) {
            engine::log("Shop: gun %d is armed in two slots; reading armed slot %d as empty", gun, slot + 1);
            continue;
        }
        if (gun != NO_GUN && !stock.guns[gun].unlocked) {
            // The battle carries whatever is armed, so an armed gun is the player's, whatever its flag says.
            engine::log("Shop: gun %d is armed but \"%s\" says it is locked; reading it as unlocked", gun,
                        gun_buy[gun]);
            stock.guns[gun].unlocked = true;
        }
        stock.armedSlots[slot] = gun;
    }
    // The stored count is compared for the log alone, since the stock derives its own count from
    // the slots. A profile without the key is not reported.
    if (store().has(key::now_weapon_num) && profile::armedGunCount() != armedGunCount(stock)) {
        engine::log("Shop: \"%s\" holds %d but %d guns are armed; reading %d", key::now_weapon_num,
                    store().getInt(key::now_weapon_num), armedGunCount(stock), armedGunCount(stock));
    }
}

void readProps(ShopStock& stock) {
    for (int prop = 0; prop < PROP_KIND_COUNT; ++prop) {
        stock.props[prop] = {profile::propLevel(prop), profile::propCount(prop)};
    }
    for (int slot = 0; slot < PROP_SLOT_COUNT; ++slot) {
        const int prop = profile::propSlot(slot);
        if (prop == EMPTY_PROP_SLOT) continue;
        if (propSlotOf(stock, prop) >= 0) {
            engine::log("Shop: prop %d is in two slots; reading \"%s\" as empty", prop, prop_num_menu_string[slot]);
            continue;
        }
        // A locked prop is dropped from its slot, the opposite of an armed gun, which is unlocked
        // instead. The levels must already have been read by the first loop, or every prop would
        // look locked here.
        if (stock.props[prop].level < 1) {
            engine::log("Shop: \"%s\" holds prop %d, which is locked; reading the slot as empty",
                        prop_num_menu_string[slot], prop);
            continue;
        }
        stock.propSlots[slot] = prop;
    }
    if (store().has(key::equip_prop_new) && profile::occupiedPropSlotCount() != occupiedPropSlotCount(stock)) {
        engine::log("Shop: \"%s\" holds %d but %d prop slots are loaded; reading %d", key::equip_prop_new,
                    store().getInt(key::equip_prop_new), occupiedPropSlotCount(stock), occupiedPropSlotCount(stock));
    }
    for (int defence = 0; defence < DEFENCE_KIND_COUNT; ++defence) {
        stock.defences[defence] = profile::defenceLevel(defence);
    }
}

struct KeyValue {
    std::string key;
    std::variant<int, bool> value;
    bool quantity = false;   // an amount changed by adding to it
};

int shotgunMagazinePriceKey(const ShopStock& stock) {
    // Once the magazine is full the key keeps the last price paid, as the shop always stored it.
    const int price = ammunitionPrice(stock, GUN_SHOTGUN);
    return price > 0 ? price : SHOTGUN_MAGAZINE_PRICES.back();
}

std::vector<KeyValue> shopKeys(const ShopStock& stock) {
    std::vector<KeyValue> keys = {{GOLD_DATA_NAME, stock.gold, true}};
    for (int gun = 0; gun < GUN_TYPE_COUNT; ++gun) {
        const GunStock& g = stock.guns[gun];
        keys.push_back({gun_buy[gun], g.unlocked});
        keys.push_back({weapon_up[gun], priceForGunLevel(gun, g.level)});
        keys.push_back({weapo_max[gun], isGunAtMaxLevel(stock, gun)});
        keys.push_back({now_bullet[gun], g.bullets, gun != GUN_SHOTGUN});
        keys.push_back({bullet_max[gun], isAmmunitionFull(stock, gun)});
        keys.push_back({wea_equip_n[gun], isArmed(stock, gun)});
        if (gun != GUN_SHOTGUN) keys.push_back({equipVisit_n[gun - 1], g.unlocked && !isArmed(stock, gun)});
    }
    keys.push_back({key::bullet_up_shotgun, shotgunMagazinePriceKey(stock)});
    keys.push_back({key::first_line, encodeArmedSlot(0, stock.armedSlots[0])});
    keys.push_back({key::two_line, encodeArmedSlot(1, stock.armedSlots[1])});
    keys.push_back({key::equip_menu_1, stock.armedSlots[0] != NO_GUN});
    keys.push_back({key::equip_menu_2, stock.armedSlots[1] != NO_GUN});
    keys.push_back({key::now_weapon_num, armedGunCount(stock)});
    for (int prop = 0; prop < PROP_KIND_COUNT; ++prop) {
        keys.push_back({prop_lv[prop], stock.props[prop].level});
        keys.push_back({prop_num_name[prop], stock.props[prop].count, true});
    }
    for (int slot = 0; slot < PROP_SLOT_COUNT; ++slot) {
        keys.push_back({prop_num_menu_string[slot], stock.propSlots[slot]});
    }
    keys.push_back({key::equip_prop_new, occupiedPropSlotCount(stock)});
    for (int defence = 0; defence < DEFENCE_KIND_COUNT; ++defence) {
        keys.push_back({def_lv[defence], stock.defences[defence]});
    }
    return keys;
}

// The default handed to each read differs from the wanted value: for 5 it is 6, for true it is
// false. If the settings answer with that default, the key counts as not stored and is written.
bool isStored(const KeyValue& kv) {
    if (!store().has(kv.key)) return false;
    if (const int* number = std::get_if<int>(&kv.value)) return store().getInt(kv.key, *number + 1) == *number;
    const bool flag = std::get<bool>(kv.value);
    return store().getBool(kv.key, !flag) == flag;
}

}  // namespace

ShopStock readShopStock() {
    ShopStock stock;
    stock.gold = profile::gold();
    readGuns(stock);
    readProps(stock);
    return stock;
}

void write(const KeyValue& kv) {
    if (const int* number = std::get_if<int>(&kv.value)) {
        store().setInt(kv.key, *number);
    } else {
        store().setBool(kv.key, std::get<bool>(kv.value));
    }
}

void commitShopStock(const ShopStock& stock) {
    std::vector<KeyValue> changed;
    for (KeyValue& kv : shopKeys(stock)) {
        if (!isStored(kv)) changed.push_back(std::move(kv));
    }
    if (changed.empty()) return;
    engine::Settings::Transaction purchase(store());
    for (const KeyValue& kv : changed) write(kv);
    purchase.commit();
}

void commitShopChange(const ShopStock& before, const ShopStock& after) {
    const std::vector<KeyValue> from = shopKeys(before);
    const std::vector<KeyValue> to = shopKeys(after);
    engine::Settings::Transaction purchase(store());
    for (std::size_t i = 0; i < to.size(); ++i) {
        if (!to[i].quantity) {
            if (!isStored(to[i])) write(to[i]);
            continue;
        }
        const int added = std::get<int>(to[i].value) - std::get<int>(from[i].value);
        if (added != 0) store().addInt(to[i].key, added, 0, INT_MAX);
    }
    purchase.commit();
}

}  // namespace vk
