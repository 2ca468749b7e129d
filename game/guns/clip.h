// Clip: the magazine of one gun carried into a battle — its loaded and spare bullets, and the HUD picture
// shown for the active gun: a row of bullet images that empty right to left as the gun fires (one image
// per 33 bullets for the m42), a fuel bar for the flame thrower, and "+ n" magazines left.
// The shotgun's shells never run out: its total is never used up.
#pragma once

#include "engine/scene/node.h"
#include "game/common/gun_constants.h"

#include <array>
#include <vector>

namespace engine {
class LabelAtlas;
class Sprite;
}  // namespace engine

// Bullets one m42 image stands for.
inline constexpr unsigned ONE_MACHINE_GUN_BULLET = 33;

inline constexpr const char* CLIP_COUNT_PLUS_PATH = "game/plus.png";
inline constexpr const char* CLIP_COUNT_DIGITS_PATH = "game/number.png";

struct ClipImages {
    const char* full;
    const char* empty;
};
// Full image, then empty image, per gun kind.
inline constexpr std::array<ClipImages, GUN_TYPE_COUNT> clipPath = {{
    {"game/cartridge.png", "game/cartridgecasebg.png"},
    {"game/bullet.png", "game/bullet_empty.png"},
    {"game/bullet.png", "game/bullet_empty.png"},
    {"game/arrowClip.png", "game/arrowClipEmpty.png"},
    {"game/fire_progress.png", "game/fire_bg.png"},
    {"game/bullet.png", "game/bullet_empty.png"},
}};

class Clip : public engine::Node {
public:
    // A kind outside GUN_TYPE, or a capacity of 0, is logged; see init.
    static Clip* create(GUN_TYPE gunType, unsigned capacity, unsigned total);
    Clip(GUN_TYPE gunType, unsigned capacity, unsigned total);
    bool init() override;

    // One bullet fired (decrease) or loaded.
    void updateMagazine(bool decrease);
    void updateFlamerMagazine(bool decrease);
    void updateRifleMagazine(bool decrease);
    void decreaseRifleMagazine();
    void addRifleMagazine();
    void addFlamerMagazine();

    // Reloads the mp5, the ak47 and the flame thrower from their spare bullets.
    void fulfillMagazine();
    void updateClipNum();
    // Bullets collected from a dropped gun of this kind.
    void updateClipNum4AddedBullets(int bullets);
    // Magazines `bullets` fill: the ceiling of bullets / capacity.
    int getClipNum(int bullets) const;

    void showMagazine() { setVisible(true); }
    void hideMagazine() { setVisible(false); }

    unsigned getRemaining() const { return remaining; }
    unsigned getTotal() const { return total; }
    unsigned getCapacity() const { return capacity; }
    GUN_TYPE getGunType() const { return gunType; }
    bool isFull() const { return remaining >= capacity; }

    // The HUD pieces, for the battle's display checks.
    const std::vector<engine::Sprite*>& getSlots() const { return slots; }
    engine::Sprite* getFuelBar() const { return fuelBar; }
    engine::LabelAtlas* getCountLabel() const { return countLabel; }

private:
    void drawBulletRow();
    void drawFuelBar();
    void drawCountLabel();
    void showCount(int magazines);
    void setSlotFull(unsigned slot, bool full);
    void refreshFuelBar();

    GUN_TYPE gunType;
    engine::Sprite* fuelBackground = nullptr;   // children of the magazine node
    engine::Sprite* fuelBar = nullptr;
    engine::LabelAtlas* countLabel = nullptr;
    unsigned capacity;
    unsigned remaining = 0;
    unsigned total;
    std::vector<engine::Sprite*> slots;   // slot 0 rightmost
};
