// Gun: a gun button of the battle HUD, or a gun a monster dropped on the field for the player to collect.
// Its statics hold the gun catalogue side: the loader of the per-level gun table, the gun levels read
// from the profile, and building a battle's guns per mode with their magazines and buttons.
// Firing, reloading and making a gun the active one are the battle's business (GunRack).
#pragma once

#include "engine/scene/button.h"
#include "engine/scene/geometry.h"
#include "engine/scene/ref.h"
#include "game/common/csv_file.h"
#include "game/common/game_mode.h"
#include "game/common/gun_constants.h"
#include "game/guns/gun_table.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class LabelAtlas;
class Widget;
enum class TouchEventType;
}  // namespace engine

class Clip;
class GunRack;

namespace vk {
struct RunLoadout;
}

// One gun carried into a battle.
struct GUN_INFO {
    GUN_TYPE type = GUN_SHOTGUN;
    std::int32_t bullets = 0;        // shotgun: shells per reload
    std::int32_t damage = 0;
    std::int32_t spread = 0;
    float fireInterval = GUN_DEFAULT_FIRE_INTERVAL;
    bool startedEmpty = false;       // came in without bullets; gun drops never offer it
    bool collectedInRun = false;     // picked up on the field: its bullets add to the owned ones
    TWO_CIRCLE_RANDGE range;
};

// Where muzzle flashes and projectiles start, from the hero's gun node (design pixels).
inline constexpr std::array<engine::Vec2, GUN_TYPE_COUNT> GUN_MUZZLE_OFFSET = {{
    {92, -31}, {55, -36}, {94, -32}, {75, -53}, {84, -41}, {143, -42},
}};

// Gun button k stands at BOTTOM_GUN_POS + (k > 2 ? 100 : 0, (k mod 3) * 90).
inline constexpr engine::Vec2 BOTTOM_GUN_POS = {55, 420};
inline constexpr engine::Vec2 CLIP_POS = {469, 669};
// The notice a gun without bullets shows beside its button when the player taps it.
inline constexpr const char* EMPTY_GUN_NOTICE_NAME = "emptyGunNotice";
inline constexpr float GUN_FLY_TO_PANEL_TIME = 0.5f;
// Share of a kind's maximum bullets an extra gun carries into an endless run, by tier.
inline constexpr std::array<float, 3> endlessEquipsCapacity = {0.25f, 0.5f, 1.0f};

inline constexpr const char* GUN_BTN_ACTIVE_FORMAT = "gun/gun%dY.png";
inline constexpr const char* GUN_BTN_NORMAL_FORMAT = "gun/gun%dN.png";
inline constexpr const char* GUN_BTN_DIGITS_PATH = "game/number.png";

class Gun : public engine::Button {
public:
    // Fills gunDamageRangeInfos (resetting it first) and returns the reader for the caller to keep.
    // A missing file leaves the built-in values.
    static std::unique_ptr<CSVFile> loadGunDataFromFile();

    static void initOneGunInfo(GUN_INFO& info, GUN_TYPE type, int levelIndex, int bullets);
    // The guns a run carries, at the levels and with the bullets of the run's loadout.
    static void initNormalGunInfo(const vk::RunLoadout& run, std::vector<GUN_INFO>& guns);
    static void initTeachGunInfo(std::vector<GUN_INFO>& guns);
    static void initEndlessGunInfo(int tier, const vk::RunLoadout& run, std::vector<GUN_INFO>& guns);
    // Fills the scene's gun list for the mode, with one magazine per gun and, with two or more guns, a
    // button per gun; then makes the first gun the active one.
    static void initGuns(GunRack* scene, GAME_MODE& mode, const vk::RunLoadout& run);

    static void addOneGun(GunRack* scene, GUN_INFO& info);
    static void addOneClip(GunRack* scene, GUN_INFO& info, std::vector<engine::RefPtr<Clip>>& clips);
    static Gun* addOneGunBtn(GunRack* scene, GUN_TYPE type, int bullets);
    static engine::Vec2 getNextGunPos(int k);
    // Index of the kind in the scene's gun list, -1 when it is not carried.
    static int getGunIdx(GunRack* scene, GUN_TYPE& type);
    static Gun* addOneDroppedGunBtn(GunRack* scene, GUN_TYPE type, int bullets, engine::Vec2& at);

    static Gun* create(GunRack* scene, GUN_TYPE type, int bullets, bool active, bool dropped);
    Gun(GunRack* scene, GUN_TYPE type, int bullets, bool active, bool dropped);
    bool init() override;

    void updateGunBtnTexture();
    void updateStatus(bool active);
    void updateNum(int value);
    void addNum(int bullets);
    // Bullets collected from a dropped gun of this kind go into its magazine.
    void addNumAndClip(int bullets);

    GUN_TYPE getType() const { return type; }
    int getBullets() const { return bullets; }
    bool isActive() const { return active; }
    bool isDropped() const { return dropped; }
    engine::LabelAtlas* getNumberLabel() const { return numberLabel; }

private:
    void gunBtnTouchEvent(engine::Widget* sender, engine::TouchEventType event);
    void droppedGunBtnTouchEvent(engine::Widget* sender, engine::TouchEventType event);
    void droppedGunTimeOutHandler();
    void droppedGunArrivedHandler();

    GUN_TYPE type;
    GunRack* scene;                          // the battle's guns, which outlive their buttons
    int bullets;
    bool active;
    bool dropped;
    engine::LabelAtlas* numberLabel = nullptr;   // child; absent for the shotgun
};
