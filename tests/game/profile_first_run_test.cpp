/*
 * Checks the one-time filling of a new profile. initializeFirstRun writes the starting values and
 * returns true when the mark isONE is missing; otherwise it returns false and leaves the profile
 * as it is. The catalogue lists the keys with their types and first-run values, and the tests use
 * it both to check the result and to imitate a run that was cut short. The mark must be the last
 * key written, because its presence is what tells later starts that the others are there.
 */
#include "engine/base/log.h"
#include "engine/base/settings.h"
#include "game/economy/profile.h"
#include "game/economy/profile_catalogue.h"
#include "game/economy/profile_encodings.h"
#include "game/economy/profile_first_run.h"
#include "game/economy/profile_keys.h"
#include "game/economy/profile_mirrors.h"
#include "tests/support/engine_fixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

class ProfileFirstRunTest : public vktest::EngineFixture {
protected:
    engine::Settings& store() { return engine::Settings::instance(); }
};

TEST_F(ProfileFirstRunTest, FreshProfileHoldsTheStartingValues) {
    // Starts the global copy of the stamina at another value, so that the 6 below can only come
    // from the first run.
    TIRED = 0;
    ASSERT_TRUE(vk::profile::initializeFirstRun());

    EXPECT_EQ(vk::profile::gold(), 0);
    EXPECT_EQ(vk::profile::gems(), 3);
    EXPECT_EQ(vk::profile::stamina(), 6);
    EXPECT_EQ(TIRED, 6);
    EXPECT_EQ(vk::profile::endlessRunsLeft(), 5);
    EXPECT_EQ(vk::profile::armedGuns(), std::vector<int>{GUN_SHOTGUN});
    EXPECT_EQ(vk::profile::armedGunCount(), 1);
    EXPECT_EQ(vk::profile::shotgunMagazine(), 6);
    EXPECT_TRUE(store().getBool(gun_buy[GUN_SHOTGUN]));
    EXPECT_TRUE(store().getBool(wea_equip_n[GUN_SHOTGUN]));
    EXPECT_TRUE(store().getBool(vk::key::teach_level));
    EXPECT_TRUE(store().getBool(vk::key::BGM));
    EXPECT_FALSE(store().getBool(vk::key::china));
    EXPECT_EQ(store().getInt(vk::key::bullet_up_shotgun), 500);
    EXPECT_EQ(vk::profile::furthestLevel().chapter, 1);
    EXPECT_EQ(vk::profile::furthestLevel().level, 1);

    // The level 1 price of each gun, which is why gunLevel reads 1 for all of them, including guns
    // not yet bought.
    const int firstPrices[] = {300, 800, 1000, 1000, 1500, 2000};
    for (int g = 0; g < GUN_TYPE_COUNT; ++g) {
        EXPECT_EQ(store().getInt(weapon_up[g]), firstPrices[g]) << weapon_up[g];
        EXPECT_EQ(vk::profile::gunLevel(g), 1);
    }
    // Starts at 1 because the shotgun is owned from the beginning and its magazine is checked
    // above.
    for (int g = 1; g < GUN_TYPE_COUNT; ++g) {
        EXPECT_FALSE(store().getBool(gun_buy[g])) << gun_buy[g];
        // With -1 as the default, a result of 0 proves that the key was written.
        EXPECT_EQ(store().getInt(now_bullet[g], -1), 0) << now_bullet[g];
    }
    for (int p = 0; p < vk::PROP_KIND_COUNT; ++p) {
        EXPECT_EQ(vk::profile::propLevel(p), 0);
        EXPECT_EQ(vk::profile::propCount(p), 0);
    }
    for (int d = 0; d < vk::DEFENCE_KIND_COUNT; ++d) {
        EXPECT_EQ(vk::profile::defenceLevel(d), 0);
    }
    // The shop reads the slot keys with default 0 and the battle with -1; both must see an empty slot.
    for (int s = 0; s < vk::PROP_SLOT_COUNT; ++s) {
        EXPECT_EQ(store().getInt(prop_num_menu_string[s], 0), vk::EMPTY_PROP_SLOT);
    }
}

TEST_F(ProfileFirstRunTest, EveryCatalogueKeyReadsItsFirstRunValue) {
    ASSERT_TRUE(vk::profile::initializeFirstRun());
    for (const vk::ProfileKeyInfo& info : vk::profileCatalogue()) {
        // Keys outside the first run must stay absent, so that their readers go on using their own
        // defaults.
        if (!info.writtenAtFirstRun) {
            EXPECT_FALSE(store().has(info.key)) << info.key;
            continue;
        }
        ASSERT_TRUE(store().has(info.key)) << info.key;
        if (info.type == vk::ProfileValueType::Bool) {
            // The default is chosen to be wrong: the opposite truth value here, one more than
            // expected for the integers below. A key that cannot be read as its type therefore
            // does not pass by falling back on the default.
            EXPECT_EQ(store().getBool(info.key, info.firstRunValue == 0), info.firstRunValue != 0) << info.key;
        } else {
            EXPECT_EQ(store().getInt(info.key, info.firstRunValue + 1), info.firstRunValue) << info.key;
        }
    }
}

TEST_F(ProfileFirstRunTest, LaterStartsKeepWhatThePlayerHas) {
    ASSERT_TRUE(vk::profile::initializeFirstRun());
    vk::profile::setGold(4200);
    vk::profile::setGems(1);
    vk::profile::setStamina(2);
    vk::profile::setPropSlot(0, 3);
    store().setBool(vk::key::BGM, false);

    // Asked once on the open store and once after reopening it, since the mark has to hold in
    // both.
    EXPECT_FALSE(vk::profile::initializeFirstRun());
    reopenSettings();
    EXPECT_FALSE(vk::profile::initializeFirstRun());

    EXPECT_EQ(vk::profile::gold(), 4200);
    EXPECT_EQ(vk::profile::gems(), 1);
    EXPECT_EQ(vk::profile::stamina(), 2);
    EXPECT_EQ(vk::profile::propSlot(0), 3);
    EXPECT_FALSE(store().getBool(vk::key::BGM, true));
}

TEST_F(ProfileFirstRunTest, FirstRunCutShortIsDoneAgainInFull) {
    std::vector<const vk::ProfileKeyInfo*> written;
    for (const vk::ProfileKeyInfo& info : vk::profileCatalogue()) {
        if (info.writtenAtFirstRun) written.push_back(&info);
    }
    ASSERT_FALSE(written.empty());
    // If the mark came earlier, a run stopped after it would look complete and the remaining keys
    // would never be written. It must also occur only once, as an earlier copy would have the same
    // effect.
    EXPECT_STREQ(written.back()->key, vk::key::isONE);
    EXPECT_EQ(std::count_if(written.begin(), written.end(),
                            [](const vk::ProfileKeyInfo* info) { return std::string(info->key) == vk::key::isONE; }),
              1);

    // A first run stopped halfway: the keys before the cut hold their values, "isONE" was not reached.
    for (std::size_t i = 0; i < written.size() / 2; ++i) {
        if (written[i]->type == vk::ProfileValueType::Bool) {
            store().setBool(written[i]->key, written[i]->firstRunValue != 0);
        } else {
            store().setInt(written[i]->key, written[i]->firstRunValue);
        }
    }
    reopenSettings();
    // Without the mark the run starts over and writes the whole set, including keys that already
    // hold their values.
    EXPECT_TRUE(vk::profile::initializeFirstRun());
    EXPECT_TRUE(store().getBool(vk::key::isONE));
    EXPECT_EQ(vk::profile::stamina(), 6);
    EXPECT_EQ(vk::profile::propSlot(3), vk::EMPTY_PROP_SLOT);
    EXPECT_EQ(vk::profile::endlessRunsLeft(), 5);
}

// What counts is that the mark exists, not that it can be read. Taking "abc" or an empty text for
// a missing mark would run the first start again and set the gold from 5000 back to 0.
TEST_F(ProfileFirstRunTest, AnUnreadableFirstRunMarkKeepsTheProfile) {
    for (const char* mark : {"abc", ""}) {
        ASSERT_TRUE(vk::profile::initializeFirstRun());
        vk::profile::setGold(5000);
        vk::profile::setFurthestLevel({3, 2});
        store().setString(vk::key::isONE, mark);

        EXPECT_FALSE(vk::profile::initializeFirstRun()) << '"' << mark << '"';
        EXPECT_EQ(vk::profile::gold(), 5000) << '"' << mark << '"';
        EXPECT_EQ(vk::profile::furthestLevel().chapter, 3) << '"' << mark << '"';
        // Takes the mark away so that the next round begins with a real first run, as the
        // assertion at the top of the loop requires.
        store().remove(vk::key::isONE);
    }
}

// Two calls give one line: the second finds the mark and writes nothing.
TEST_F(ProfileFirstRunTest, FirstRunIsReportedInTheLog) {
    engine::LogCapture capture;
    vk::profile::initializeFirstRun();
    vk::profile::initializeFirstRun();
    EXPECT_EQ(capture.count("first-run values written"), 1);
}

}  // namespace
