/*
 * Tracks a gun's loaded rounds and its total, and draws them as a row of bullet pictures or a fuel
 * bar, with a magazine count beside it. The total includes the loaded rounds: firing lowers both,
 * loading raises only the loaded ones. The shotgun is the exception, as its total is left alone
 * and it has no count. init() must succeed first, since it rules out unknown gun kinds and a
 * capacity of 0, on which the table lookups and divisions rely.
 */
#include "game/guns/clip.h"

#include "engine/base/log.h"
#include "engine/media/label_atlas.h"
#include "engine/media/sprite.h"
#include "engine/media/texture_cache.h"
#include "game/common/utils.h"

#include <algorithm>

namespace {

bool isKnownGun(GUN_TYPE type) { return type >= GUN_SHOTGUN && type < GUN_TYPE_COUNT; }

// The table is indexed one below the gun kind. The one caller has already turned the shotgun away.
unsigned maximumBullets(GUN_TYPE type) { return static_cast<unsigned>(wea_bullet_num_max[type - 1]); }

// Rounds up: 34 by 33 gives 2, and 0 gives 0. The divisor must not be 0.
unsigned ceilDiv(unsigned n, unsigned d) { return (n + d - 1) / d; }

}  // namespace

Clip* Clip::create(GUN_TYPE gunType, unsigned capacity, unsigned total) {
    return engine::createObject<Clip>(gunType, capacity, total);
}

Clip::Clip(GUN_TYPE gunType, unsigned capacity, unsigned total) : gunType(gunType), capacity(capacity), total(total) {}

bool Clip::init() {
    if (!engine::Node::init()) {
        return false;
    }
    // Has to come before any drawing, which indexes clipPath by the gun kind.
    if (!isKnownGun(gunType)) {
        engine::log("Clip: gun kind %d is outside 0..%d; no magazine made", static_cast<int>(gunType),
                    GUN_TYPE_COUNT - 1);
        return false;
    }
    if (capacity == 0) {
        // Every magazine count divides by the capacity.
        engine::log("Clip: gun kind %d made with a capacity of 0; using 1", static_cast<int>(gunType));
        capacity = 1;
    }
    // The shotgun starts full whatever its total. Others load no more than they own: capacity 30
    // with a total of 12 starts at 12.
    remaining = gunType == GUN_SHOTGUN ? capacity : std::min(capacity, total);
    if (gunType == GUN_FLAME) {
        drawFuelBar();
    } else {
        drawBulletRow();
    }
    if (gunType != GUN_SHOTGUN) {
        drawCountLabel();
    }
    return true;
}

void Clip::drawBulletRow() {
    const ClipImages& images = clipPath[gunType];
    unsigned count = capacity;
    unsigned full = remaining;
    // One picture stands for up to 33 bullets: a capacity of 100 makes 4 slots, and 66 remaining
    // shows 2 of them full.
    if (gunType == GUN_M42) {
        count = ceilDiv(capacity, ONE_MACHINE_GUN_BULLET);
        full = ceilDiv(remaining, ONE_MACHINE_GUN_BULLET);
    }
    // The full image's width sets the spacing, whatever the slots show.
    const float step = static_cast<float>(engine::TextureCache::instance().addImage(images.full)->pixelsWide() + 1);
    for (unsigned j = 0; j < count; ++j) {
        engine::Sprite* slot = engine::Sprite::create(j < full ? images.full : images.empty);
        slot->setAnchorPoint({1.0f, 0.5f});
        // Slot 0 sits rightmost and the rest run to its left, so the row empties from the left
        // end.
        slot->setPosition(-static_cast<float>(j) * step, 0);
        addChild(slot);
        slots.push_back(slot);
    }
}

void Clip::drawFuelBar() {
    fuelBackground = engine::Sprite::create(clipPath[GUN_FLAME].empty);
    fuelBackground->setAnchorPoint({1.0f, 0.5f});
    fuelBackground->setPosition(0, 0);
    addChild(fuelBackground);
    fuelBar = engine::Sprite::create(clipPath[GUN_FLAME].full);
    // Anchored at its right edge, so scaling shrinks the bar towards the right.
    fuelBar->setAnchorPoint({1.0f, 0.5f});
    fuelBar->setPosition(-1, 0);
    addChild(fuelBar);
    refreshFuelBar();
}

void Clip::drawCountLabel() {
    engine::Sprite* plus = engine::Sprite::create(CLIP_COUNT_PLUS_PATH);
    plus->setAnchorPoint({0.0f, 0.5f});
    plus->setPosition(5, 0);
    addChild(plus);
    // The loaded magazine is counted too: a total of 61 at capacity 30 shows 3.
    const int magazines = getClipNum(static_cast<int>(total));
    countLabel = Utils::addLabelAtlas(magazines, CLIP_COUNT_DIGITS_PATH, this, {plus->contentSize().width + 4, 0});
    countLabel->setAnchorPoint({0.0f, 0.5f});
    // The tag keeps the number on show; showCount() updates it together with the text.
    countLabel->setTag(magazines);
}

void Clip::showCount(int magazines) {
    if (!countLabel) {
        return;
    }
    Utils::updateLabelAtlas(countLabel, magazines);
    countLabel->setTag(magazines);
}

void Clip::setSlotFull(unsigned slot, bool full) {
    // A slot beyond the row is ignored, so callers need not check the range.
    if (slot >= slots.size()) {
        return;
    }
    const ClipImages& images = clipPath[gunType];
    slots[slot]->setTexture(full ? images.full : images.empty);
}

void Clip::refreshFuelBar() {
    if (fuelBar) {
        // Both are cast before dividing, as whole-number division would give 0 for a partly used
        // tank.
        fuelBar->setScaleX(static_cast<float>(remaining) / static_cast<float>(capacity));
    }
}

int Clip::getClipNum(int bullets) const {
    // A negative count would turn into a huge one in the unsigned division.
    if (bullets <= 0) {
        return 0;
    }
    return static_cast<int>(ceilDiv(static_cast<unsigned>(bullets), capacity));
}

// Moves one round: true fires it, false loads it.
void Clip::updateMagazine(bool decrease) {
    if (gunType == GUN_FLAME) {
        updateFlamerMagazine(decrease);
    } else {
        updateRifleMagazine(decrease);
    }
}

void Clip::updateRifleMagazine(bool decrease) {
    if (decrease) {
        decreaseRifleMagazine();
    } else {
        addRifleMagazine();
    }
}

void Clip::decreaseRifleMagazine() {
    if (remaining == 0) {
        return;
    }
    if (gunType == GUN_M42) {
        // Image k stands for bullets 33k + 1 .. 33k + 33 and empties when the first of them is fired.
        if (remaining < 2) {
            setSlotFull(0, false);
        } else if ((remaining - 1) % ONE_MACHINE_GUN_BULLET == 0) {
            // At 34 remaining, slot 1 empties and slot 0 still stands for the other 33. The sum
            // uses the count before the shot, so the decrement has to follow.
            setSlotFull(remaining / ONE_MACHINE_GUN_BULLET, false);
        }
    } else {
        // Slots count from 0, so the last full one is remaining - 1.
        setSlotFull(remaining - 1, false);
    }
    --remaining;
    if (gunType != GUN_SHOTGUN) {
        --total;
    }
}

// Loads one round and stops at the capacity. The total is not consulted here; the loops that call
// this take their own limit from it.
void Clip::addRifleMagazine() {
    if (remaining >= capacity) {
        return;
    }
    if (gunType == GUN_M42) {
        // Only the first bullet of a group changes a picture: going from 33 to 34 fills slot 1.
        if (remaining % ONE_MACHINE_GUN_BULLET == 0) {
            setSlotFull(remaining / ONE_MACHINE_GUN_BULLET, true);
        }
    } else {
        setSlotFull(remaining, true);
    }
    ++remaining;
}

void Clip::updateFlamerMagazine(bool decrease) {
    if (!decrease) {
        addFlamerMagazine();
        return;
    }
    if (remaining > 0) {
        --remaining;
        --total;
    }
    refreshFuelBar();
}

void Clip::addFlamerMagazine() {
    if (remaining < capacity) {
        ++remaining;
    }
    refreshFuelBar();
}

void Clip::fulfillMagazine() {
    // Refilling in one go is for these three gun kinds; the others are left as they are.
    if (gunType != GUN_MP5 && gunType != GUN_AK47 && gunType != GUN_FLAME) {
        return;
    }
    if (total == 0) {
        return;
    }
    const unsigned target = std::min(total, capacity);
    // Each pass loads one round, and the target is within the capacity, so the loop ends.
    while (remaining < target) {
        updateMagazine(false);
    }
    updateClipNum();
}

void Clip::updateClipNum() { showCount(getClipNum(static_cast<int>(total))); }

void Clip::updateClipNum4AddedBullets(int bullets) {
    if (gunType == GUN_SHOTGUN) {
        return;
    }
    if (bullets <= 0) {
        if (bullets < 0) {
            engine::log("Clip: gun kind %d was handed %d bullets; ignored", static_cast<int>(gunType), bullets);
        }
        return;
    }
    // A total already above the kind's maximum is kept: collecting never takes bullets away.
    const unsigned capped = std::min(total + static_cast<unsigned>(bullets), maximumBullets(gunType));
    // With a maximum of 300, a total of 290 plus 30 becomes 300, while a total of 320 stays 320.
    total = std::max(total, capped);
    if (gunType == GUN_CROSSBOW || gunType == GUN_M42) {
        // These two load collected bullets straight away. The number of passes is fixed at the
        // start, and those past a full magazine do nothing.
        for (unsigned toLoad = total - remaining; toLoad > 0; --toLoad) {
            addRifleMagazine();
        }
        return;
    }
    // The reserve is rounded up to magazines and the loaded one added, however empty it is. With
    // capacity 30, 10 loaded and a total of 80, this shows 4, where updateClipNum() would show 3.
    showCount(getClipNum(static_cast<int>(total - remaining)) + 1);
}
