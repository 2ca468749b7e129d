/*
 * Turns stored settings into checked game values and back. Plain numbers pass through readInRange
 * and writeInRange, which clamp to a range and log what they changed, while gun levels and armed
 * slots are converted by the encoding functions. Functions that take a gun, slot, prop or defence
 * number check it before they index a key table, and a bad one gives a harmless default or no
 * write. Amounts are added and spent with the store's addInt rather than by a separate read and
 * write. The stamina setters also keep the globals TIRED and TIRED_CHIP in step with the store.
 */
#include "game/economy/profile.h"

#include "engine/base/log.h"
#include "engine/base/settings.h"
#include "game/economy/profile_encodings.h"
#include "game/economy/profile_keys.h"
#include "game/economy/profile_mirrors.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <sstream>

namespace vk::profile {
namespace {

// judgeTime works with ConsumeScene's own constants for these limits. Raising a limit there alone
// has no effect, because the setters below would still clamp to these.
constexpr int MAX_STAMINA = 6;
constexpr int ENDLESS_RUNS_PER_DAY = 5;
constexpr int SIGN_IN_CYCLE_DAYS = 5;
// Years of a stamp, counted from 1900 as the broken-down time counts them: 1970 to 9999.
constexpr int STAMP_FIRST_YEAR = 70;
constexpr int STAMP_LAST_YEAR = 8099;
// The one is for the shotgun, which is carried without taking a slot.
constexpr int MAX_ARMED_GUNS = 1 + ARMED_SLOT_COUNT;

engine::Settings& store() { return engine::Settings::instance(); }

// A false result means the caller must return without touching its table. A count of 4 accepts
// 0..3.
bool isIndex(const char* what, int index, int count) {
    if (index >= 0 && index < count) {
        return true;
    }
    engine::log("Profile: %s index %d is outside 0..%d; ignored", what, index, count - 1);
    return false;
}

// The shotgun is left out because its now_bullet key holds the magazine size, not spare bullets.
bool isOtherGun(int gun) {
    if (gun > GUN_SHOTGUN && gun < GUN_TYPE_COUNT) {
        return true;
    }
    engine::log("Profile: gun index %d has no spare bullets (only guns 1..%d do); ignored", gun,
                GUN_TYPE_COUNT - 1);
    return false;
}

// Read as a number rather than a 32-bit integer, so a whole number beyond 32 bits (a huge gold) is read at
// the nearest end of the range like any other value outside it, not as the fallback.
int readInRange(const char* key, int fallback, int lo, int hi) {
    // Fractions are cut toward zero, so a stored 5.9 reads as 5.
    const double value = std::trunc(store().getDouble(key, fallback));
    // NaN must be caught before the comparisons: it fails all of them and would come out as hi.
    if (std::isnan(value)) {
        engine::log("Profile: \"%s\" holds no number; using %d", key, fallback);
        return fallback;
    }
    if (value >= lo && value <= hi) {
        // The value now lies between two ints, so the cast cannot overflow.
        return static_cast<int>(value);
    }
    const int sane = value < lo ? lo : hi;
    engine::log("Profile: \"%s\" holds %.15g, outside %d..%d; using %d", key, value, lo, hi, sane);
    return sane;
}

// A value out of range is still written, at the nearest end: sign-in day 0 is stored as 1. Setters
// that must refuse bad input instead, such as setPropSlot, check it themselves.
void writeInRange(const char* key, int value, int lo, int hi) {
    const int sane = std::clamp(value, lo, hi);
    if (sane != value) {
        engine::log("Profile: %d is outside %d..%d for \"%s\"; writing %d", value, lo, hi, key, sane);
    }
    store().setInt(key, sane);
}

// The sum is taken in 64 bits, where two ints cannot overflow, and then clamped: INT_MAX + 1 stays
// INT_MAX.
int saturatingAdd(int a, int b) {
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    return static_cast<int>(std::clamp<std::int64_t>(sum, INT_MIN, INT_MAX));
}

// A negative price is refused because taking it off would add to the amount. With 50 owned, a
// price of 80 returns false and writes nothing; a price of 0 succeeds.
bool spend(const char* key, int price) {
    if (price < 0) {
        engine::log("Profile: refusing to spend a negative price %d of \"%s\"", price, key);
        return false;
    }
    const int owned = readInRange(key, 0, 0, INT_MAX);
    if (owned < price) {
        return false;
    }
    // Taken off what the file holds when the change is written, under its write lock.
    store().addInt(key, -price, 0, INT_MAX);
    return true;
}

// Slot 0 has the first key and any other number gets the second, so callers check the slot
// beforehand.
const char* armedSlotKey(int slot) { return slot == 0 ? key::first_line : key::two_line; }
const char* armedSlotFlagKey(int slot) { return slot == 0 ? key::equip_menu_1 : key::equip_menu_2; }

// A result longer than 63 characters is cut off, as the buffer also holds the terminator.
std::string formatKey(const char* format, int number) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, number);
    return buffer;
}

}  // namespace

int gold() { return readInRange(GOLD_DATA_NAME, 0, 0, INT_MAX); }
void setGold(int value) { writeInRange(GOLD_DATA_NAME, value, 0, INT_MAX); }
void addGold(int amount) { store().addInt(GOLD_DATA_NAME, amount, 0, INT_MAX); }
bool spendGold(int price) { return spend(GOLD_DATA_NAME, price); }

int gems() { return readInRange(GEM_DATA_NAME, 0, 0, INT_MAX); }
void setGems(int value) { writeInRange(GEM_DATA_NAME, value, 0, INT_MAX); }
void addGems(int amount) { store().addInt(GEM_DATA_NAME, amount, 0, INT_MAX); }
bool spendGems(int price) { return spend(GEM_DATA_NAME, price); }

// The store holds an upgrade price, not a level; gunLevelFromPrice looks up where it stands for
// this gun, and a result not above 0 means no match.
int gunLevel(int gun) {
    if (!isIndex("gun", gun, GUN_TYPE_COUNT)) {
        return 1;
    }
    const char* key = weapon_up[gun];
    const int price = store().getInt(key);
    const int level = gunLevelFromPrice(gun, price);
    if (level > 0) {
        return level;
    }
    // Only a key that exists is worth a log line; a missing one is simply a gun at level 1.
    if (store().has(key)) {
        engine::log("Profile: \"%s\" holds %d, which is no upgrade price of this gun; reading level 1", key,
                    price);
    }
    return 1;
}

// Clamps first, so priceForGunLevel gets a level it has a price for: level 9 is written as the
// price of the top level.
void setGunLevel(int gun, int level) {
    if (!isIndex("gun", gun, GUN_TYPE_COUNT)) {
        return;
    }
    const int sane = std::clamp(level, 1, GUN_LEVEL_COUNT);
    if (sane != level) {
        engine::log("Profile: gun level %d is outside 1..%d for \"%s\"; writing level %d", level,
                    GUN_LEVEL_COUNT, weapon_up[gun], sane);
    }
    store().setInt(weapon_up[gun], priceForGunLevel(gun, sane));
}

int shotgunMagazine() {
    return readInRange(now_bullet[GUN_SHOTGUN], SHOTGUN_MAGAZINE_FIRST, SHOTGUN_MAGAZINE_FIRST,
                       SHOTGUN_MAGAZINE_MAX);
}

void setShotgunMagazine(int shells) {
    writeInRange(now_bullet[GUN_SHOTGUN], shells, SHOTGUN_MAGAZINE_FIRST, SHOTGUN_MAGAZINE_MAX);
}

int spareBullets(int gun) {
    if (!isOtherGun(gun)) {
        return 0;
    }
    // The table of caps starts at gun 1, hence the minus one: gun 3 uses entry 2.
    return readInRange(now_bullet[gun], 0, 0, wea_bullet_num_max[gun - 1]);
}

void setSpareBullets(int gun, int bullets) {
    if (!isOtherGun(gun)) {
        return;
    }
    writeInRange(now_bullet[gun], bullets, 0, wea_bullet_num_max[gun - 1]);
}

// Differs from spareBullets only for a key that is missing or holds no number, which reads as 6
// here and 0 there. A stored 0 stays 0.
int battleBullets(int gun) {
    constexpr int UNWRITTEN_GUN_BULLETS = 6;
    if (gun == GUN_SHOTGUN) {
        return shotgunMagazine();
    }
    if (!isOtherGun(gun)) {
        return 0;
    }
    return readInRange(now_bullet[gun], UNWRITTEN_GUN_BULLETS, 0, wea_bullet_num_max[gun - 1]);
}

int armedSlotGun(int slot) {
    if (!isIndex("armed slot", slot, ARMED_SLOT_COUNT)) {
        return NO_GUN;
    }
    const char* key = armedSlotKey(slot);
    const int value = store().getInt(key);
    // No result means the number fits no gun of this slot, which is logged. An empty slot is an
    // ordinary result, NO_GUN, and passes silently.
    const std::optional<int> gun = decodeArmedSlot(slot, value);
    if (!gun) {
        engine::log("Profile: \"%s\" holds %d, which names no gun for this slot; reading it as empty", key,
                    value);
        return NO_GUN;
    }
    return *gun;
}

void setArmedSlotGun(int slot, int gun) {
    if (!isIndex("armed slot", slot, ARMED_SLOT_COUNT)) {
        return;
    }
    const int value = encodeArmedSlot(slot, gun);
    // A 0 for a real gun means the encoding refused it. Returning here keeps the slot's former gun
    // and flag.
    if (gun != NO_GUN && value == 0) {
        engine::log("Profile: gun %d cannot take armed slot %d (only guns 1..%d can); ignored", gun, slot,
                    GUN_TYPE_COUNT - 1);
        return;
    }
    // The gun and its flag belong together: NO_GUN clears the flag, any other gun sets it.
    store().setInt(armedSlotKey(slot), value);
    store().setBool(armedSlotFlagKey(slot), gun != NO_GUN);
}

// The shotgun comes first whatever the slots hold. If both slots name gun 2, the result is the
// shotgun and one gun 2.
std::vector<int> armedGuns() {
    std::vector<int> guns = {GUN_SHOTGUN};
    for (int slot = 0; slot < ARMED_SLOT_COUNT; ++slot) {
        const int gun = armedSlotGun(slot);
        if (gun == NO_GUN) {
            continue;
        }
        if (std::find(guns.begin(), guns.end(), gun) != guns.end()) {
            engine::log("Profile: gun %d is armed in two slots; carrying it once", gun);
            continue;
        }
        guns.push_back(gun);
    }
    return guns;
}

// Reads a counter of its own and does not look at the slots. setArmedSlotGun leaves that counter
// alone, so code that changes a slot has to keep the two in agreement.
int armedGunCount() { return readInRange(key::now_weapon_num, 1, 1, MAX_ARMED_GUNS); }

int propSlot(int slot) {
    if (!isIndex("prop slot", slot, PROP_SLOT_COUNT)) {
        return EMPTY_PROP_SLOT;
    }
    const char* key = prop_num_menu_string[slot];
    // The fallback matters: a missing key read as 0 would name a real prop.
    const int prop = store().getInt(key, EMPTY_PROP_SLOT);
    // A bad index reads as empty and is not clamped, since the nearest index would put a different
    // prop in the slot.
    if (prop < EMPTY_PROP_SLOT || prop >= PROP_KIND_COUNT) {
        engine::log("Profile: \"%s\" holds %d, which is no prop index; reading the slot as empty", key, prop);
        return EMPTY_PROP_SLOT;
    }
    return prop;
}

// Writes the slot only; the number behind occupiedPropSlotCount is stored separately and does not
// follow.
void setPropSlot(int slot, int prop) {
    if (!isIndex("prop slot", slot, PROP_SLOT_COUNT)) {
        return;
    }
    if (prop < EMPTY_PROP_SLOT || prop >= PROP_KIND_COUNT) {
        engine::log("Profile: %d is no prop index for \"%s\"; ignored", prop, prop_num_menu_string[slot]);
        return;
    }
    store().setInt(prop_num_menu_string[slot], prop);
}

int occupiedPropSlotCount() { return readInRange(key::equip_prop_new, 0, 0, PROP_SLOT_COUNT); }

int propLevel(int prop) {
    if (!isIndex("prop", prop, PROP_KIND_COUNT)) {
        return 0;
    }
    // The cap differs from prop to prop, so it is taken from the table by the same index as the
    // key.
    return readInRange(prop_lv[prop], 0, 0, prop_max_up[prop]);
}

void setPropLevel(int prop, int level) {
    if (isIndex("prop", prop, PROP_KIND_COUNT)) {
        writeInRange(prop_lv[prop], level, 0, prop_max_up[prop]);
    }
}

int propCount(int prop) {
    if (!isIndex("prop", prop, PROP_KIND_COUNT)) {
        return 0;
    }
    return readInRange(prop_num_name[prop], 0, 0, prop_num_max_n[prop]);
}

void setPropCount(int prop, int count) {
    if (isIndex("prop", prop, PROP_KIND_COUNT)) {
        writeInRange(prop_num_name[prop], count, 0, prop_num_max_n[prop]);
    }
}

int defenceLevel(int defence) {
    if (!isIndex("defence", defence, DEFENCE_KIND_COUNT)) {
        return 0;
    }
    return readInRange(def_lv[defence], 0, 0, def_max_up[defence]);
}

void setDefenceLevel(int defence, int level) {
    if (isIndex("defence", defence, DEFENCE_KIND_COUNT)) {
        writeInRange(def_lv[defence], level, 0, def_max_up[defence]);
    }
}

// The level table's chapters can be more than four (the level selection keeps to the table's own count);
// the profile keeps any furthest level the table may have, as it cannot read the table itself.
constexpr int MOST_CHAPTERS = 20;
constexpr int LEVELS_PER_CHAPTER = 5;

// Chapter and level are two keys, each brought into range without regard to the other: a stored 0
// and 9 read as chapter 1, level 5.
CampaignProgress furthestLevel() {
    return {readInRange(key::level_big, 1, 1, MOST_CHAPTERS),
            readInRange(key::level_little, 1, 1, LEVELS_PER_CHAPTER)};
}

void setFurthestLevel(CampaignProgress progress) {
    writeInRange(key::level_big, progress.chapter, 1, MOST_CHAPTERS);
    writeInRange(key::level_little, progress.level, 1, LEVELS_PER_CHAPTER);
}

namespace {

std::string levelWord(CampaignProgress level) {
    return std::to_string(level.chapter) + "-" + std::to_string(level.level);
}

}  // namespace

// Compares whole words split at spaces. A plain text search for "1-1" would also find it inside
// "11-1".
bool levelWon(CampaignProgress level) {
    std::istringstream words(store().getString(key::levels_won));
    const std::string wanted = levelWord(level);
    for (std::string word; words >> word;) {
        if (word == wanted) return true;
    }
    return false;
}

// Marking a level twice changes nothing. After "1-1 1-2", winning 1-3 stores "1-1 1-2 1-3"; the
// first win is stored without a leading space.
void markLevelWon(CampaignProgress level) {
    if (levelWon(level)) return;
    const std::string before = store().getString(key::levels_won);
    store().setString(key::levels_won, before.empty() ? levelWord(level) : before + " " + levelWord(level));
}

int stamina() { return readInRange(key::tired, 0, 0, MAX_STAMINA); }

void setStamina(int points) {
    // writeInRange clamps only its own copy, so the global needs the same clamp: setStamina(9)
    // leaves 6 in both places.
    TIRED = std::clamp(points, 0, MAX_STAMINA);
    writeInRange(key::tired, points, 0, MAX_STAMINA);
}

void addStamina(int points) {
    store().addInt(key::tired, points, 0, MAX_STAMINA);
    // Read back from the store rather than computed from the old global, which may lag behind the
    // stored value.
    TIRED = stamina();
}

int staminaChip() { return readInRange(key::tired_chip, 0, 0, INT_MAX); }

void setStaminaChip(int seconds) {
    // judgeTime reads TIRED_CHIP straight after this call to work out the points gained, so the
    // global must change before the setter returns.
    TIRED_CHIP = std::max(0, seconds);
    writeInRange(key::tired_chip, seconds, 0, INT_MAX);
}

int endlessRunsLeft() { return readInRange(key::endless_tired, 0, 0, ENDLESS_RUNS_PER_DAY); }
void setEndlessRunsLeft(int runs) { writeInRange(key::endless_tired, runs, 0, ENDLESS_RUNS_PER_DAY); }

int signInDay() { return readInRange(key::sign_num, 1, 1, SIGN_IN_CYCLE_DAYS); }
void setSignInDay(int day) { writeInRange(key::sign_num, day, 1, SIGN_IN_CYCLE_DAYS); }

std::tm readStamp(const StampKeys& keys) {
    std::tm time{};
    // A stamp never written (all zeros) is the distant past; only a written one is checked field by field.
    if (!store().has(keys[0]) || store().getInt(keys[0]) == 0) {
        time.tm_year = store().getInt(keys[0]);
        time.tm_mon = store().getInt(keys[1]);
        time.tm_mday = store().getInt(keys[2]);
        time.tm_hour = store().getInt(keys[3]);
        time.tm_min = store().getInt(keys[4]);
        time.tm_sec = store().getInt(keys[5]);
    } else {
        time.tm_year = readInRange(keys[0], STAMP_FIRST_YEAR, STAMP_FIRST_YEAR, STAMP_LAST_YEAR);
        time.tm_mon = readInRange(keys[1], 0, 0, 11);
        time.tm_mday = readInRange(keys[2], 1, 1, 31);
        time.tm_hour = readInRange(keys[3], 0, 0, 23);
        time.tm_min = readInRange(keys[4], 0, 0, 59);
        time.tm_sec = readInRange(keys[5], 0, 0, 59);
    }
    // Minus one lets mktime find out whether daylight saving applies; a fixed 0 could move a
    // summer stamp by an hour.
    time.tm_isdst = -1;
    return time;
}

// mktime may rewrite the time it is given, so it works on a local copy.
std::time_t stampTime(const StampKeys& keys) {
    std::tm time = readStamp(keys);
    return std::mktime(&time);
}

// The keys run from year down to second, the order readStamp expects. The year also tells
// readStamp that the stamp was written, so it must not be 0.
void writeStamp(const StampKeys& keys, const std::tm& time) {
    store().setInt(keys[0], time.tm_year);
    store().setInt(keys[1], time.tm_mon);
    store().setInt(keys[2], time.tm_mday);
    store().setInt(keys[3], time.tm_hour);
    store().setInt(keys[4], time.tm_min);
    store().setInt(keys[5], time.tm_sec);
}

void recordAppExit() {
    const int exits = store().getInt(APP_START_TIMES);
    // Must come before the negative check, because the accepted mark is negative too and would be
    // overwritten with 1.
    if (exits == RATE_PROMPT_ACCEPTED) {
        return;
    }
    if (exits < 0) {
        engine::log("Profile: \"%s\" holds %d; counting from 0", APP_START_TIMES, exits);
        // Counting from 0 includes the present exit, hence 1.
        store().setInt(APP_START_TIMES, 1);
        return;
    }
    // At INT_MAX the count stays put; wrapping would make it negative and start it over.
    store().setInt(APP_START_TIMES, saturatingAdd(exits, 1));
}

std::string moreGameLocalKey(int number) { return formatKey(MORE_GAMES_LOCAL_DATA_FORMAT, number); }
std::string moreGameServerKey(int number) { return formatKey(MORE_GAMES_SERVER_DATA_FORMAT, number); }

}  // namespace vk::profile
