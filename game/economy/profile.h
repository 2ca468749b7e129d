// Reading and writing the player's profile through its encodings, so no screen parses a stored value
// itself. Every write goes to the store at once. A stored value outside what it can mean is read as the
// nearest sane value with one log line naming the key; the stored value itself is left as it is.
// Plain flags (the `gun_buy`, `wea_equip_n` … tables, "BGM", "china") are read from the store directly.
#pragma once

#include <array>
#include <ctime>
#include <string>
#include <vector>

namespace vk::profile {

// Currency. Negative amounts read as 0; additions saturate instead of wrapping. Additions and spending
// change the stored amount under the store's write lock (engine::Settings::addInt): never lost, never
// doubled, even beside another writer.
int gold();
void setGold(int value);
void addGold(int amount);
bool spendGold(int price);   // false, and nothing written, when the gold does not cover the price
int gems();
void setGems(int value);
void addGems(int amount);
bool spendGems(int price);

// Gun level 1..6, encoded in `weapon_up`; a value found in no position of the gun's row reads as level 1.
int gunLevel(int gun);
void setGunLevel(int gun, int level);

// The shotgun's magazine size (6..12, from "now_bullet_shotgun").
int shotgunMagazine();
void setShotgunMagazine(int shells);
// Spare bullets of gun 1..5, 0 .. its cap.
int spareBullets(int gun);
void setSpareBullets(int gun, int bullets);
// What a battle carries: the shotgun's magazine, or the spare bullets with 6 for a gun never written.
int battleBullets(int gun);

// Armed slot 0 or 1: the gun in it (1..5) or vk::NO_GUN.
int armedSlotGun(int slot);
void setArmedSlotGun(int slot, int gun);   // writes "first_line" / "two_line" and "equip_menu_1" / "_2"
// The shotgun, then the guns of the occupied armed slots, in slot order.
std::vector<int> armedGuns();
int armedGunCount();   // "now_weapon_num", 1..3

// Prop slot 0..3: the prop index in it or vk::EMPTY_PROP_SLOT (also when the key was never written).
int propSlot(int slot);
void setPropSlot(int slot, int prop);
int occupiedPropSlotCount();   // "equip_prop_new", 0..4
int propLevel(int prop);       // 0 = locked, else 1 .. prop_max_up
void setPropLevel(int prop, int level);
int propCount(int prop);       // 0 .. prop_num_max_n
void setPropCount(int prop, int count);
int defenceLevel(int defence);   // 0 = not owned, else 1 .. def_max_up
void setDefenceLevel(int defence, int level);

// Furthest unlocked campaign level: chapter 1..4 ("level_big") and level 1..5 in it ("level_little").
struct CampaignProgress {
    int chapter;
    int level;
};
CampaignProgress furthestLevel();
void setFurthestLevel(CampaignProgress progress);
// Whether a campaign level has been won at least once ("levels_won").
bool levelWon(CampaignProgress level);
void markLevelWon(CampaignProgress level);

// Stamina 0..6 and the seconds toward the next point; the setters update TIRED / TIRED_CHIP with the key.
int stamina();
void setStamina(int points);
// Adds to the stamina (kept within 0..6) as one update of the stored value, so no other change is lost.
void addStamina(int points);
int staminaChip();
void setStaminaChip(int seconds);
int endlessRunsLeft();   // "endless_tired", 0..5
void setEndlessRunsLeft(int runs);
// Day of the five-day sign-in cycle, 1..5 ("sign_num"; 0 only before the first day stamp).
int signInDay();
void setSignInDay(int day);

// A time stamp kept under six keys (`hold_time`, `today_time`) as the C library's broken-down time. A field
// outside its range (month 13, hour 25) reads as the nearest end of it, so a damaged stamp is one moment
// and not a date the local-time conversion rolls into another month.
using StampKeys = std::array<const char*, 6>;
std::tm readStamp(const StampKeys& keys);
std::time_t stampTime(const StampKeys& keys);   // through the local-time conversion
void writeStamp(const StampKeys& keys, const std::tm& time);

// Counts an application exit in "APP_START_TIMES" unless the player accepted the rate prompt (-1).
void recordAppExit();

// The numbered cross-promotion entries, from 1.
std::string moreGameLocalKey(int number);
std::string moreGameServerKey(int number);

}  // namespace vk::profile
