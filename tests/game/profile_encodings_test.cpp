/*
 * Pins how saved game values are turned into stored numbers and back, first through the pure
 * conversions for gun prices and armed slots, then through the vk::profile helpers working on a
 * live settings store. The store-backed tests write on one side and look from the other, so both
 * the stored form and the value the game sees are fixed. Reading a bad value must give a usable
 * one, log it and leave the store as it was, while a bad write is clamped or refused before it
 * gets there.
 */
#include "engine/base/log.h"
#include "engine/base/settings.h"
#include "game/economy/profile.h"
#include "game/economy/profile_encodings.h"
#include "game/economy/profile_keys.h"
#include "tests/support/engine_fixture.h"

#include <gtest/gtest.h>

#include <climits>
#include <ctime>
#include <optional>
#include <vector>

namespace {

struct PriceCase {
    int gun;
    int price;
    int level;   // 0: the price encodes no level
};

TEST(ProfileEncodings, GunLevelFromStoredPrice) {
    // A price is matched against the gun's own list, so 300 is level 1 for the shotgun but no
    // level for the MP5. Gun numbers outside the range, such as -1, must also give 0.
    const PriceCase cases[] = {
        {GUN_SHOTGUN, 300, 1},   {GUN_SHOTGUN, 5500, 4}, {GUN_SHOTGUN, 12001, 6}, {GUN_AK47, 4500, 3},
        {GUN_CROSSBOW, 1000, 1}, {GUN_M42, 25001, 6},    {GUN_AK47, 1234, 0},     {GUN_MP5, 300, 0},
        {GUN_FLAME, 0, 0},       {6, 300, 0},            {-1, 300, 0},
    };
    for (const PriceCase& c : cases) {
        EXPECT_EQ(vk::gunLevelFromPrice(c.gun, c.price), c.level) << "gun " << c.gun << " price " << c.price;
    }
    // This round trip holds only while no gun has the same price at two levels; a duplicate would
    // decode to one of them and fail for the other.
    for (int g = 0; g < GUN_TYPE_COUNT; ++g) {
        for (int level = 1; level <= GUN_LEVEL_COUNT; ++level) {
            EXPECT_EQ(vk::gunLevelFromPrice(g, vk::priceForGunLevel(g, level)), level);
        }
    }
}

TEST(ProfileEncodings, ShotgunMagazineUpgradePrices) {
    // The price is for the step up from the given size, so a magazine of 12, the last size, costs
    // 0.
    const int magazines[] = {6, 8, 10, 12};
    const int prices[] = {500, 2000, 5000, 0};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(vk::shotgunMagazineUpgradePrice(magazines[i]), prices[i]) << magazines[i];
    }
    // Here the argument is a price, not a size: 500 leads to 2000, while the last price and an
    // unknown one such as 123 both give 0.
    EXPECT_EQ(vk::nextShotgunMagazinePrice(500), 2000);
    EXPECT_EQ(vk::nextShotgunMagazinePrice(2000), 5000);
    EXPECT_EQ(vk::nextShotgunMagazinePrice(5000), 0);
    EXPECT_EQ(vk::nextShotgunMagazinePrice(123), 0);
}

struct ArmedCase {
    int slot;
    int value;
    // NO_GUN is a valid empty slot, stored as 0; nullopt means the value cannot be decoded for
    // this slot.
    std::optional<int> gun;
};

TEST(ProfileEncodings, ArmedSlots) {
    // The tens digit is the slot plus one and the units digit tells the gun, so the MP5 is 11 in
    // slot 0 and 21 in slot 1. A code from the other slot is refused, as 22 is in slot 0. The
    // extreme integers are included because plain subtraction of a slot's base from INT_MIN would
    // overflow.
    const ArmedCase cases[] = {
        {0, 0, vk::NO_GUN}, {0, 11, GUN_MP5},      {0, 15, GUN_M42},     {1, 0, vk::NO_GUN},
        {1, 22, GUN_AK47},  {0, 10, std::nullopt}, {0, 16, std::nullopt}, {1, 12, std::nullopt},
        {0, 22, std::nullopt}, {0, -11, std::nullopt}, {2, 31, std::nullopt},
        {0, INT_MIN, std::nullopt}, {1, INT_MAX, std::nullopt},
    };
    for (const ArmedCase& c : cases) {
        EXPECT_EQ(vk::decodeArmedSlot(c.slot, c.value), c.gun) << "slot " << c.slot << " value " << c.value;
        if (c.gun && *c.gun != vk::NO_GUN) {
            EXPECT_EQ(vk::encodeArmedSlot(c.slot, *c.gun), c.value);
        }
    }
    // The shotgun is carried without a slot, as the armedGuns checks show, so it has no code of
    // its own and encodes to the same 0 as an empty slot.
    EXPECT_EQ(vk::encodeArmedSlot(0, GUN_SHOTGUN), 0);
}

class ProfileValuesTest : public vktest::EngineFixture {
protected:
    // Reaches the store past the vk::profile helpers, so a test can see the raw stored form or
    // plant a value the helpers would not write.
    engine::Settings& store() { return engine::Settings::instance(); }
};

TEST_F(ProfileValuesTest, HelpersRoundTripThroughTheStore) {
    // A gun's level is kept as its price: level 3 of the AK47 is stored as 4500.
    vk::profile::setGunLevel(GUN_AK47, 3);
    EXPECT_EQ(store().getInt(weapon_up[GUN_AK47]), 4500);
    vk::profile::setGunLevel(GUN_SHOTGUN, 6);
    EXPECT_EQ(store().getInt(weapon_up[GUN_SHOTGUN]), 12001);

    vk::profile::setShotgunMagazine(10);
    vk::profile::setSpareBullets(GUN_CROSSBOW, 17);
    vk::profile::setArmedSlotGun(0, GUN_FLAME);
    vk::profile::setArmedSlotGun(1, GUN_MP5);
    vk::profile::setPropSlot(2, 6);
    vk::profile::setPropLevel(2, 4);
    vk::profile::setPropCount(6, 2);
    vk::profile::setDefenceLevel(3, 3);
    vk::profile::setFurthestLevel({3, 4});
    vk::profile::setGold(777);
    // The checks that follow read from the reopened store, so a value that had not reached the
    // file would fail here.
    reopenSettings();

    EXPECT_EQ(vk::profile::gunLevel(GUN_AK47), 3);
    EXPECT_EQ(vk::profile::gunLevel(GUN_SHOTGUN), 6);
    EXPECT_EQ(vk::profile::shotgunMagazine(), 10);
    EXPECT_EQ(vk::profile::spareBullets(GUN_CROSSBOW), 17);
    EXPECT_EQ(store().getInt(vk::key::first_line), 14);
    EXPECT_EQ(store().getInt(vk::key::two_line), 21);
    // Arming a slot also sets its menu flag; the slot code and the flag have to change together.
    EXPECT_TRUE(store().getBool(vk::key::equip_menu_1));
    EXPECT_TRUE(store().getBool(vk::key::equip_menu_2));
    // The shotgun comes first without being armed, then the guns in slot order.
    EXPECT_EQ(vk::profile::armedGuns(), (std::vector<int>{GUN_SHOTGUN, GUN_FLAME, GUN_MP5}));
    EXPECT_EQ(vk::profile::propSlot(2), 6);
    EXPECT_EQ(vk::profile::propLevel(2), 4);
    EXPECT_EQ(vk::profile::propCount(6), 2);
    EXPECT_EQ(vk::profile::defenceLevel(3), 3);
    EXPECT_EQ(vk::profile::furthestLevel().chapter, 3);
    EXPECT_EQ(vk::profile::furthestLevel().level, 4);
    EXPECT_EQ(vk::profile::gold(), 777);

    vk::profile::setArmedSlotGun(0, vk::NO_GUN);
    EXPECT_EQ(store().getInt(vk::key::first_line), 0);
    // The default of true makes this fail if the key were merely missing: emptying the slot must
    // write false.
    EXPECT_FALSE(store().getBool(vk::key::equip_menu_1, true));
    EXPECT_EQ(vk::profile::armedGuns(), (std::vector<int>{GUN_SHOTGUN, GUN_MP5}));
}

TEST_F(ProfileValuesTest, UnwrittenKeysReadAsTheBattleExpects) {
    EXPECT_EQ(vk::profile::propSlot(0), vk::EMPTY_PROP_SLOT);
    // With nothing saved, a battle still starts with 6 bullets for the MP5, although its spare
    // count reads as 0.
    EXPECT_EQ(vk::profile::battleBullets(GUN_SHOTGUN), 6);
    EXPECT_EQ(vk::profile::battleBullets(GUN_MP5), 6);
    EXPECT_EQ(vk::profile::spareBullets(GUN_MP5), 0);
    EXPECT_EQ(vk::profile::gunLevel(GUN_FLAME), 1);
    EXPECT_EQ(vk::profile::armedGuns(), std::vector<int>{GUN_SHOTGUN});
}

struct BadValueCase {
    const char* key;
    int stored;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    int (*read)();
    int expected;
};

TEST_F(ProfileValuesTest, BadStoredValuesFallBackWithOneLogLineAndStayStored) {
    // Numbers with a range go to its nearest end: stamina 9 reads as 6 and gold -50 as 0. Codes
    // have no nearest value, so they fall back to a default: price 1234 reads as level 1, and prop
    // slot 9 as empty. The keys are written out as literals, which also pins their names in the
    // store.
    const BadValueCase cases[] = {
        {"weapon_up_ak47", 1234, [] { return vk::profile::gunLevel(GUN_AK47); }, 1},
        {"first_line", 17, [] { return vk::profile::armedSlotGun(0); }, vk::NO_GUN},
        {"two_line", 12, [] { return vk::profile::armedSlotGun(1); }, vk::NO_GUN},
        {"three_prop", 9, [] { return vk::profile::propSlot(2); }, vk::EMPTY_PROP_SLOT},
        {"four_prop", -4, [] { return vk::profile::propSlot(3); }, vk::EMPTY_PROP_SLOT},
        {"prop_lv_5", 7, [] { return vk::profile::propLevel(4); }, 2},
        {"boom_num", -3, [] { return vk::profile::propCount(0); }, 0},
        {"def_lv_4", -1, [] { return vk::profile::defenceLevel(3); }, 0},
        {"gold", -50, [] { return vk::profile::gold(); }, 0},
        {"gem", -1, [] { return vk::profile::gems(); }, 0},
        {"tired", 9, [] { return vk::profile::stamina(); }, 6},
        {"now_bullet_ak47", 999, [] { return vk::profile::spareBullets(GUN_AK47); }, 240},
        {"now_bullet_shotgun", 40, [] { return vk::profile::shotgunMagazine(); }, 12},
        {"now_weapon_num", 0, [] { return vk::profile::armedGunCount(); }, 1},
        {"level_big", 27, [] { return vk::profile::furthestLevel().chapter; }, 20},
        {"equip_prop_new", 5, [] { return vk::profile::occupiedPropSlotCount(); }, 4},
    };
    for (const BadValueCase& c : cases) {
        store().setInt(c.key, c.stored);
        // Created after the value is planted and anew for each case, so the count covers this one
        // read.
        engine::LogCapture capture;
        EXPECT_EQ(c.read(), c.expected) << c.key;
        EXPECT_EQ(capture.count(c.key), 1) << c.key;
        EXPECT_EQ(store().getInt(c.key), c.stored) << c.key;
    }
}

struct TextValueCase {
    const char* key;
    const char* stored;
    int (*read)();
    int expected;
};

// A number too large for 32 bits is still outside the range, not unreadable: a huge gold is no gold lost.
TEST_F(ProfileValuesTest, NumbersBeyond32BitsReadAtTheNearestEndOfTheRange) {
    // Values are planted as text because setInt could not hold them. Infinity goes to the top of
    // the range like a large number, while nan, which has no nearest end, reads as 0.
    const TextValueCase cases[] = {
        {"gold", "99999999999", [] { return vk::profile::gold(); }, INT_MAX},
        {"gold", "-99999999999", [] { return vk::profile::gold(); }, 0},
        {"tired", "1e12", [] { return vk::profile::stamina(); }, 6},
        {"def_lv_1", "inf", [] { return vk::profile::defenceLevel(0); }, def_max_up[0]},
        {"now_bullet_mp5", "nan", [] { return vk::profile::spareBullets(GUN_MP5); }, 0},
    };
    for (const TextValueCase& c : cases) {
        store().setString(c.key, c.stored);
        engine::LogCapture capture;
        EXPECT_EQ(c.read(), c.expected) << c.key << " " << c.stored;
        EXPECT_EQ(capture.count(c.key), 1) << c.key << " " << c.stored;
        EXPECT_EQ(store().getString(c.key), c.stored);
    }
    store().setString(GOLD_DATA_NAME, "99999999999");
    // The sum starts from the clamped INT_MAX, so adding 228 must stop there instead of wrapping
    // to a negative amount.
    vk::profile::addGold(228);
    EXPECT_EQ(vk::profile::gold(), INT_MAX);
}

TEST_F(ProfileValuesTest, OutOfRangeWritesAreClampedAndLogged) {
    engine::LogCapture capture;
    // These four writes are pulled into range and still stored, with one log line each: 25 becomes
    // 20, 3 becomes 2, 8 becomes 6 and -10 becomes 0.
    vk::profile::setSpareBullets(GUN_CROSSBOW, 25);
    vk::profile::setPropCount(6, 3);
    vk::profile::setStamina(8);
    vk::profile::setGold(-10);
    EXPECT_EQ(store().getInt(now_bullet[GUN_CROSSBOW]), 20);
    EXPECT_EQ(store().getInt(prop_num_name[6]), 2);
    EXPECT_EQ(store().getInt(vk::key::tired), 6);
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(store().getInt(GOLD_DATA_NAME, -1), 0);
    EXPECT_EQ(capture.lines().size(), 4u);

    capture.clear();
    store().setInt(vk::key::first_line, 12);
    // These three writes have no nearest valid value, so they are refused and logged: slot 0 keeps
    // its earlier 12, and the prop slot key is not even created.
    vk::profile::setArmedSlotGun(0, GUN_SHOTGUN);
    vk::profile::setPropSlot(1, 7);
    vk::profile::setGunLevel(9, 2);
    EXPECT_EQ(store().getInt(vk::key::first_line), 12);
    EXPECT_FALSE(store().has(prop_num_menu_string[1]));
    EXPECT_EQ(capture.lines().size(), 3u);
}

TEST_F(ProfileValuesTest, GoldIsSpentOnlyWhenItCoversThePrice) {
    vk::profile::setGold(149);
    EXPECT_FALSE(vk::profile::spendGold(150));
    EXPECT_EQ(vk::profile::gold(), 149);
    EXPECT_TRUE(vk::profile::spendGold(149));
    EXPECT_EQ(vk::profile::gold(), 0);
    // A negative price would otherwise add gold, so it is refused.
    EXPECT_FALSE(vk::profile::spendGold(-5));

    vk::profile::setGold(2'000'000'000);
    // The true sum of 4,000,000,000 does not fit in 32 bits, so the balance stops at the largest
    // int.
    vk::profile::addGold(2'000'000'000);
    EXPECT_EQ(vk::profile::gold(), 2'147'483'647);
    vk::profile::setGems(1);
    EXPECT_TRUE(vk::profile::spendGems(1));
    EXPECT_FALSE(vk::profile::spendGems(1));
}

TEST_F(ProfileValuesTest, ADuplicateArmedGunIsCarriedOnce) {
    // 13 and 23 are the crossbow's codes in the two slots.
    store().setInt(vk::key::first_line, 13);
    store().setInt(vk::key::two_line, 23);
    EXPECT_EQ(vk::profile::armedGuns(), (std::vector<int>{GUN_SHOTGUN, GUN_CROSSBOW}));
}

TEST_F(ProfileValuesTest, TimeStampRoundTrip) {
    std::tm written{};
    // The tm fields count years from 1900 and months from 0, so this is 29 February 2024, one
    // second before midnight.
    written.tm_year = 124;
    written.tm_mon = 1;
    written.tm_mday = 29;
    written.tm_hour = 23;
    written.tm_min = 59;
    written.tm_sec = 59;
    // -1 leaves it to mktime to work out whether daylight saving time applies.
    written.tm_isdst = -1;
    vk::profile::writeStamp(today_time, written);
    reopenSettings();
    const std::tm read = vk::profile::readStamp(today_time);
    EXPECT_EQ(read.tm_year, 124);
    EXPECT_EQ(read.tm_mon, 1);
    EXPECT_EQ(read.tm_mday, 29);
    EXPECT_EQ(read.tm_sec, 59);
    // mktime may change the struct it is given, so it works on a copy.
    std::tm expected = written;
    EXPECT_EQ(vk::profile::stampTime(today_time), std::mktime(&expected));
}

TEST_F(ProfileValuesTest, AppExitsAreCountedUntilTheRatePromptIsAccepted) {
    vk::profile::recordAppExit();
    vk::profile::recordAppExit();
    EXPECT_EQ(store().getInt(APP_START_TIMES), 2);
    // -1 marks the prompt as accepted; counting on from it would turn the mark into 0.
    store().setInt(APP_START_TIMES, -1);
    vk::profile::recordAppExit();
    EXPECT_EQ(store().getInt(APP_START_TIMES), -1);
}

TEST(ProfileKeys, CrossPromotionKeysAreNumbered) {
    EXPECT_EQ(vk::profile::moreGameLocalKey(1), "MORE_GAME_LOCAL_1");
    EXPECT_EQ(vk::profile::moreGameServerKey(4), "MORE_GAME_SERVER_4");
}

}  // namespace
