// The guns of a run: their records per mode, one magazine each and, with two or more guns, one button each.
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "game/common/battle_z_order.h"
#include "game/economy/run_loadout.h"
#include "game/guns/clip.h"
#include "game/guns/gun.h"
#include "game/guns/gun_rack.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

// Level indexes start at 0, so this is level 3.
constexpr int TEACH_SHOTGUN_LEVEL_INDEX = 2;
constexpr int TEACH_SHOTGUN_SHELLS = 12;
constexpr int TEACH_FLAME_BULLETS = 300;
constexpr int TEACH_M42_BULLETS = 1000;
constexpr int ENDLESS_SHOTGUN_SHELLS = 12;
constexpr int ENDLESS_EXTRA_GUNS = 2;
constexpr float GUN_BTN_ROW_STEP = 90;
constexpr float GUN_BTN_COLUMN_STEP = 100;
constexpr int GUN_BTN_ROWS = 3;

// Loadout levels count from 1 and table indexes from 0. A level of 0 gives -1, which
// initOneGunInfo logs and raises to 0.
int playerLevelIndex(const vk::RunLoadout& run, GUN_TYPE type) { return run.gunLevel(type) - 1; }

}  // namespace

// Copies one table entry into the record. Bad arguments are logged and replaced, not refused, and
// the kind is put right first because it indexes the table. collectedInRun is left as it was;
// droppedGunArrivedHandler sets it afterwards.
void Gun::initOneGunInfo(GUN_INFO& info, GUN_TYPE type, int levelIndex, int bullets) {
    if (type < GUN_SHOTGUN || type >= GUN_TYPE_COUNT) {
        engine::log("Gun: kind %d is outside 0..%d; carrying the shotgun instead", static_cast<int>(type),
                    GUN_TYPE_COUNT - 1);
        type = GUN_SHOTGUN;
    }
    if (levelIndex < 0 || levelIndex >= GUN_LEVEL_COUNT) {
        const int sane = std::clamp(levelIndex, 0, GUN_LEVEL_COUNT - 1);
        engine::log("Gun: level index %d of kind %d is outside 0..%d; using %d", levelIndex, static_cast<int>(type),
                    GUN_LEVEL_COUNT - 1, sane);
        levelIndex = sane;
    }
    if (bullets < 0) {
        engine::log("Gun: kind %d given %d bullets; carrying none", static_cast<int>(type), bullets);
        bullets = 0;
    }
    const GUN_LEVEL_INFO& level = gunDamageRangeInfos[type][static_cast<std::size_t>(levelIndex)];
    info.type = type;
    info.bullets = bullets;
    // Judged after the correction above, so a count of -5 also marks the gun as started empty.
    info.startedEmpty = bullets == 0;
    info.damage = level.damage;
    info.spread = level.spread;
    info.fireInterval = level.fireInterval;
    info.range = level.range;
}

void Gun::initNormalGunInfo(const vk::RunLoadout& run, std::vector<GUN_INFO>& guns) {
    // The loadout's order becomes the slot order: the first armed gun takes slot 0 and starts as
    // the active one.
    for (const int gun : run.armedGuns) {
        const auto type = static_cast<GUN_TYPE>(gun);
        GUN_INFO info;
        initOneGunInfo(info, type, playerLevelIndex(run, type), run.battleBullets(type));
        guns.push_back(info);
    }
}

void Gun::initTeachGunInfo(std::vector<GUN_INFO>& guns) {
    // One record serves all three guns: initOneGunInfo overwrites every field but collectedInRun,
    // which stays false, and push_back stores a copy.
    GUN_INFO info;
    initOneGunInfo(info, GUN_SHOTGUN, TEACH_SHOTGUN_LEVEL_INDEX, TEACH_SHOTGUN_SHELLS);
    guns.push_back(info);
    initOneGunInfo(info, GUN_FLAME, 0, TEACH_FLAME_BULLETS);
    guns.push_back(info);
    initOneGunInfo(info, GUN_M42, 0, TEACH_M42_BULLETS);
    guns.push_back(info);
}

void Gun::initEndlessGunInfo(int tier, const vk::RunLoadout& run, std::vector<GUN_INFO>& guns) {
    const int tiers = static_cast<int>(endlessEquipsCapacity.size());
    if (tier < 0 || tier >= tiers) {
        const int sane = std::clamp(tier, 0, tiers - 1);
        engine::log("Gun: endless tier %d is outside 0..%d; arming for tier %d", tier, tiers - 1, sane);
        tier = sane;
    }
    GUN_INFO info;
    initOneGunInfo(info, GUN_SHOTGUN, playerLevelIndex(run, GUN_SHOTGUN), ENDLESS_SHOTGUN_SHELLS);
    guns.push_back(info);

    std::vector<GUN_TYPE> candidates(OTHER_GUN_TYPES.begin(), OTHER_GUN_TYPES.end());
    for (int extra = 0; extra < ENDLESS_EXTRA_GUNS; ++extra) {
        const auto pick = candidates.begin() + engine::Random::below(static_cast<int>(candidates.size()));
        const GUN_TYPE type = *pick;
        // Taking the kind out keeps the next draw from picking it again. It is copied first
        // because erase invalidates pick.
        candidates.erase(pick);
        // The maximums are indexed from kind 1, hence type - 1. The cast drops the fraction: a
        // maximum of 250 in tier 0 gives 250 * 0.25 = 62.5, so 62 bullets.
        const int bullets = static_cast<int>(static_cast<float>(wea_bullet_num_max[type - 1]) *
                                             endlessEquipsCapacity[static_cast<std::size_t>(tier)]);
        initOneGunInfo(info, type, playerLevelIndex(run, type), bullets);
        guns.push_back(info);
    }
}

// The records come first, then the magazines and buttons made from them. initActiveGunData goes
// last, when the first gun has its pieces in place.
void Gun::initGuns(GunRack* scene, GAME_MODE& mode, const vk::RunLoadout& run) {
    switch (mode) {
        case GAME_MODE_TEACH:
            initTeachGunInfo(scene->gunInfos);
            break;
        case GAME_MODE_ENDLESS:
            initEndlessGunInfo(static_cast<int>(scene->sceneIndex()), run, scene->gunInfos);
            break;
        case GAME_MODE_NORMAL:
            initNormalGunInfo(run, scene->gunInfos);
            break;
        default:
            engine::log("Gun: game mode %d is unknown; arming as for a campaign level", static_cast<int>(mode));
            initNormalGunInfo(run, scene->gunInfos);
            break;
    }
    std::string carried;
    for (const GUN_INFO& info : scene->gunInfos) {
        char entry[48];
        std::snprintf(entry, sizeof entry, "%s%d (%d bullets, damage %d)", carried.empty() ? "" : ", ",
                      static_cast<int>(info.type), info.bullets, info.damage);
        carried += entry;
    }
    engine::log("guns: mode %d carries kinds %s", static_cast<int>(mode), carried.c_str());
    // A lone gun gets a magazine but no button, as there is nothing to switch to.
    // droppedGunArrivedHandler adds the button when a second kind is collected.
    if (scene->gunInfos.size() == 1) {
        addOneClip(scene, scene->gunInfos.front(), scene->clips);
    } else {
        for (GUN_INFO& info : scene->gunInfos) {
            addOneGun(scene, info);
        }
    }
    scene->initActiveGunData();
}

// The record must already be in gunInfos, as both callers see to, so that a gun's record, magazine
// and button share one index.
void Gun::addOneGun(GunRack* scene, GUN_INFO& info) {
    addOneClip(scene, info, scene->clips);
    addOneGunBtn(scene, info.type, info.bullets);
}

void Gun::addOneClip(GunRack* scene, GUN_INFO& info, std::vector<engine::RefPtr<Clip>>& clips) {
    // The shotgun's magazine holds its shell count.
    const int capacity = info.type == GUN_SHOTGUN ? info.bullets : GUN_CLIP_CAPACITY[info.type];
    // Negatives are raised to 0 before the cast, since -1 would become a huge unsigned count. A
    // shotgun with 12 shells gets capacity 12 and total 12.
    Clip* clip = Clip::create(info.type, static_cast<unsigned>(std::max(capacity, 0)),
                              static_cast<unsigned>(std::max(info.bullets, 0)));
    if (!clip) {
        return;
    }
    clip->setPosition(CLIP_POS);
    // All magazines stand at CLIP_POS, so a new one starts hidden to keep it off the active gun's.
    clip->hideMagazine();
    scene->gunLayer().addChild(clip, Z_ORDER_GAME_UI);
    clips.push_back(clip);
}

Gun* Gun::addOneGunBtn(GunRack* scene, GUN_TYPE type, int bullets) {
    // The slot is the button count before this one is added, so the first button gets slot 0 and
    // the active picture.
    const int k = static_cast<int>(scene->gunButtons.size());
    Gun* button = create(scene, type, bullets, k == 0, false);
    if (!button) {
        return nullptr;
    }
    if (k == 0) {
        scene->activeGunButton = button;
    }
    button->setPosition(getNextGunPos(k));
    scene->gunLayer().addChild(button, Z_ORDER_GAME_GUN_ICON, k);
    button->addTouchEventListener(
        [button](engine::Widget* sender, engine::TouchEventType event) { button->gunBtnTouchEvent(sender, event); });
    scene->gunButtons.push_back(button);
    return button;
}

// k = 4 gives x = 55 + 100 = 155 and y = 420 + 1 * 90 = 510. There are two columns only, so k = 6
// would fall on the place of k = 3.
engine::Vec2 Gun::getNextGunPos(int k) {
    return {BOTTOM_GUN_POS.x + (k >= GUN_BTN_ROWS ? GUN_BTN_COLUMN_STEP : 0),
            BOTTOM_GUN_POS.y + static_cast<float>(k % GUN_BTN_ROWS) * GUN_BTN_ROW_STEP};
}

int Gun::getGunIdx(GunRack* scene, GUN_TYPE& type) {
    const auto& guns = scene->gunInfos;
    const auto found = std::find_if(guns.begin(), guns.end(), [type](const GUN_INFO& gun) { return gun.type == type; });
    return found == guns.end() ? -1 : static_cast<int>(found - guns.begin());
}
