/*
 * Checks a gun's magazine: the bullets loaded, the total, and the row of images, count label or
 * fuel bar that shows them. The total includes the loaded bullets, so the spare ones are the
 * difference between the two. A shot, a single shell, a reload and collected bullets each change
 * the numbers by rules that depend on the gun kind, and the display must follow at once. The tests
 * build a clip with chosen numbers, drive it through these calls and compare counts and pictures.
 * No battle or clock is needed.
 */
#include "game/guns/clip.h"

#include "engine/media/label_atlas.h"
#include "engine/media/sprite.h"
#include "engine/media/texture_cache.h"
#include "engine/scene/ref.h"
#include "tests/support/engine_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class ClipTest : public vktest::EngineFixture {
protected:
    // The returned reference keeps the clip alive for the test. A refused creation is reported
    // with its kind here, but the caller still receives the empty reference.
    engine::RefPtr<Clip> make(GUN_TYPE type, unsigned capacity, unsigned total) {
        engine::RefPtr<Clip> clip(Clip::create(type, capacity, total));
        EXPECT_TRUE(clip) << "kind " << type;
        return clip;
    }

    // Compares texture pointers, which works because the cache returns one texture per path.
    static bool shows(const engine::Sprite* sprite, const char* picture) {
        return sprite->texture() == engine::TextureCache::instance().addImage(picture);
    }

    static int fullSlots(const Clip& clip) {
        int full = 0;
        for (const engine::Sprite* slot : clip.getSlots()) {
            full += shows(slot, clipPath[clip.getGunType()].full) ? 1 : 0;
        }
        return full;
    }

    // Slot 0 is the right end of the row; the highest index is the left end, which empties first.
    static bool slotFull(const Clip& clip, std::size_t slot) {
        return shows(clip.getSlots().at(slot), clipPath[clip.getGunType()].full);
    }

    // "none" marks a gun without a label, as opposed to one whose label reads "0".
    static std::string countText(const Clip& clip) {
        return clip.getCountLabel() ? clip.getCountLabel()->string() : std::string("none");
    }

    // True spends one bullet; false, used for the shotgun below, loads one shell.
    static void fire(Clip& clip, int shots) {
        for (int i = 0; i < shots; ++i) clip.updateMagazine(true);
    }
};

struct CreationCase {
    GUN_TYPE type;
    unsigned capacity;
    unsigned total;
    unsigned remaining;
    std::size_t images;
    int fullImages;
    const char* count;
};

TEST_F(ClipTest, CreationLoadsWhatItCanAndDrawsTheRow) {
    // Loaded is the smaller of capacity and total. Most guns here draw an image per unit of
    // capacity, but the M42 needs one per 33 bullets: 1000 / 33 rounds up to 31 images, and 100 /
    // 33 to 4 full ones. The flame gun has no images, as it uses a fuel bar. The count includes
    // the loaded magazine, so 45 bullets at 30 each give 2.
    const CreationCase cases[] = {
        {GUN_AK47, 30, 45, 30, 30, 30, "2"},
        {GUN_M42, 1000, 1000, 1000, 31, 31, "1"},
        {GUN_M42, 1000, 100, 100, 31, 4, "1"},
        {GUN_CROSSBOW, 20, 5, 5, 20, 5, "1"},
        {GUN_MP5, 32, 0, 0, 32, 0, "0"},
        {GUN_SHOTGUN, 6, 6, 6, 6, 6, "none"},
        {GUN_FLAME, 50, 20, 20, 0, 0, "1"},
    };
    for (const CreationCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.type << " " << c.total << "/" << c.capacity);
        auto clip = make(c.type, c.capacity, c.total);
        EXPECT_EQ(clip->getRemaining(), c.remaining);
        EXPECT_EQ(clip->getTotal(), c.total);
        EXPECT_EQ(clip->getSlots().size(), c.images);
        EXPECT_EQ(fullSlots(*clip), c.fullImages);
        EXPECT_EQ(countText(*clip), c.count);
        if (clip->getCountLabel()) {
            // The tag carries the same number as the text. The shotgun's "none" never gets here,
            // which matters because stoi would throw on it.
            EXPECT_EQ(clip->getCountLabel()->tag(), std::stoi(c.count));
        }
    }
}

TEST_F(ClipTest, BulletImagesRunRightToLeftOneFullWidthApart) {
    auto clip = make(GUN_AK47, 30, 30);
    // One picture width plus a gap of 1. With the right edge as anchor, slot 0 ends at x = 0 and
    // slot j at -j steps.
    const float step = clip->getSlots()[0]->contentSize().width + 1;
    for (std::size_t j = 0; j < clip->getSlots().size(); ++j) {
        const engine::Sprite* slot = clip->getSlots()[j];
        EXPECT_FLOAT_EQ(slot->positionX(), -static_cast<float>(j) * step);
        EXPECT_FLOAT_EQ(slot->positionY(), 0);
        EXPECT_EQ(slot->anchorPoint(), (engine::Vec2{1.0f, 0.5f}));
    }
}

TEST_F(ClipTest, FiringEmptiesImagesFromTheLeftEndAndSpendsTheTotal) {
    auto clip = make(GUN_AK47, 30, 45);
    fire(*clip, 1);
    EXPECT_FALSE(slotFull(*clip, 29));
    EXPECT_TRUE(slotFull(*clip, 28));
    fire(*clip, 29);
    // An empty magazine stays empty although 15 bullets remain: firing does not reload by itself.
    EXPECT_EQ(clip->getRemaining(), 0u);
    EXPECT_EQ(clip->getTotal(), 15u);
    EXPECT_EQ(fullSlots(*clip), 0);
    fire(*clip, 1);   // an empty magazine fires nothing
    EXPECT_EQ(clip->getTotal(), 15u);
}

// Image i is full while more than i * 33 bullets are loaded. Image 30 therefore needs 991 and
// empties at 990, image 29 needs 958 and empties at 957, and image 0 lasts until the final bullet.
// The shots add up to exactly 1000.
TEST_F(ClipTest, MachineGunImagesStandForThirtyThreeBullets) {
    auto clip = make(GUN_M42, 1000, 1000);
    fire(*clip, 9);   // 1000 → 991: image 30 still full
    EXPECT_TRUE(slotFull(*clip, 30));
    fire(*clip, 1);   // 991 → 990
    EXPECT_FALSE(slotFull(*clip, 30));
    EXPECT_EQ(fullSlots(*clip), 30);
    fire(*clip, 32);  // 990 → 958
    EXPECT_TRUE(slotFull(*clip, 29));
    fire(*clip, 1);   // 958 → 957
    EXPECT_FALSE(slotFull(*clip, 29));
    fire(*clip, 956);  // 957 → 1
    EXPECT_EQ(clip->getRemaining(), 1u);
    EXPECT_TRUE(slotFull(*clip, 0));
    EXPECT_EQ(fullSlots(*clip), 1);
    fire(*clip, 1);
    EXPECT_EQ(fullSlots(*clip), 0);
    EXPECT_EQ(clip->getTotal(), 0u);
}

TEST_F(ClipTest, MachineGunImageTurnsFullWithTheFirstOfItsBullets) {
    auto clip = make(GUN_M42, 1000, 1000);
    fire(*clip, 34);   // 966 left: images 0..29 full
    EXPECT_EQ(fullSlots(*clip), 30);
    // Adds a single bullet, so the images must follow the same borders upwards: 967 is still short
    // of 991, and 24 more bullets reach it.
    clip->addRifleMagazine();   // 966 → 967: still image 29's bullets
    EXPECT_EQ(fullSlots(*clip), 30);
    for (int i = 0; i < 24; ++i) clip->addRifleMagazine();   // → 991
    EXPECT_TRUE(slotFull(*clip, 30));
    EXPECT_EQ(clip->getRemaining(), 991u);
}

// Shots empty the loaded shells but leave the total at 6, so the gun can be refilled round after
// round. Collected bullets do not raise that total either.
TEST_F(ClipTest, ShotgunShellsNeverRunOut) {
    auto clip = make(GUN_SHOTGUN, 6, 6);
    for (int round = 0; round < 5; ++round) {
        fire(*clip, 6);
        EXPECT_EQ(clip->getRemaining(), 0u);
        EXPECT_EQ(clip->getTotal(), 6u);
        EXPECT_EQ(fullSlots(*clip), 0);
        for (int shell = 0; shell < 6; ++shell) clip->updateMagazine(false);
        EXPECT_TRUE(clip->isFull());
        EXPECT_EQ(fullSlots(*clip), 6);
    }
    clip->updateMagazine(false);   // a full magazine takes no more shells
    EXPECT_EQ(clip->getRemaining(), 6u);
    fire(*clip, 3);
    clip->fulfillMagazine();   // reloaded shell by shell by the battle, never all at once
    EXPECT_EQ(clip->getRemaining(), 3u);
    clip->updateClipNum4AddedBullets(10);
    EXPECT_EQ(clip->getTotal(), 6u);
}

TEST_F(ClipTest, MagazineCountIsTheCeilingOfBulletsOverCapacity) {
    auto clip = make(GUN_AK47, 30, 30);
    // Both sides of each border at a capacity of 30: 30 bullets fit in one magazine, 31 need a
    // second. A negative number counts as none.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {30, 1}, {31, 2}, {60, 2}, {61, 3}, {-5, 0}};
    for (const auto& [bullets, magazines] : cases) {
        EXPECT_EQ(clip->getClipNum(bullets), magazines) << bullets << " bullets";
    }
}

TEST_F(ClipTest, ReloadFillsFromTheSpareBulletsOnlyForMagazineGuns) {
    auto mp5 = make(GUN_MP5, 32, 40);
    fire(*mp5, 30);
    ASSERT_EQ(mp5->getRemaining(), 2u);
    ASSERT_EQ(mp5->getTotal(), 10u);
    // Of the 40 bullets 10 are left, 2 of them loaded. The reload can only bring in the other 8,
    // so it ends at 10 and not at the capacity of 32.
    mp5->fulfillMagazine();
    EXPECT_EQ(mp5->getRemaining(), 10u);
    EXPECT_EQ(fullSlots(*mp5), 10);
    EXPECT_EQ(countText(*mp5), "1");

    auto flame = make(GUN_FLAME, 50, 300);
    fire(*flame, 50);
    flame->fulfillMagazine();
    EXPECT_EQ(flame->getRemaining(), 50u);
    EXPECT_FLOAT_EQ(flame->getFuelBar()->scaleX(), 1.0f);
    // 250 bullets remain, 50 of them loaded: four spare magazines plus the loaded one.
    EXPECT_EQ(countText(*flame), "5");

    // These kinds have bullets to spare here, yet a reload leaves the loaded number alone.
    for (GUN_TYPE type : {GUN_CROSSBOW, GUN_M42}) {
        auto clip = make(type, GUN_CLIP_CAPACITY[type], 100);
        fire(*clip, 5);
        const unsigned before = clip->getRemaining();
        clip->fulfillMagazine();
        EXPECT_EQ(clip->getRemaining(), before) << "kind " << type;
    }

    auto empty = make(GUN_AK47, 30, 0);
    empty->fulfillMagazine();
    EXPECT_EQ(empty->getRemaining(), 0u);
}

TEST_F(ClipTest, FlameFuelBarFollowsTheLoadedShare) {
    auto flame = make(GUN_FLAME, 50, 20);
    // The bar's scale is loaded over capacity: 20 / 50 = 0.4, and 10 / 50 = 0.2 after ten shots.
    EXPECT_FLOAT_EQ(flame->getFuelBar()->scaleX(), 0.4f);
    EXPECT_EQ(flame->getFuelBar()->position(), (engine::Vec2{-1, 0}));
    fire(*flame, 10);
    EXPECT_FLOAT_EQ(flame->getFuelBar()->scaleX(), 0.2f);
    EXPECT_EQ(flame->getTotal(), 10u);
    // One shot more than is loaded. The numbers are unsigned, so a shot past zero would wrap to a
    // huge value instead of staying at 0.
    fire(*flame, 11);
    EXPECT_EQ(flame->getRemaining(), 0u);
    EXPECT_EQ(flame->getTotal(), 0u);
}

TEST_F(ClipTest, CollectedBulletsAreCappedAndLoadedByKind) {
    auto crossbow = make(GUN_CROSSBOW, 20, 5);
    crossbow->updateClipNum4AddedBullets(3);
    EXPECT_EQ(crossbow->getRemaining(), 8u);
    EXPECT_EQ(fullSlots(*crossbow), 8);
    // 8 + 50 would be 58; the total is cut to 20, which is also this crossbow's capacity. Its
    // bullets are loaded as they are collected, with no reload in between.
    crossbow->updateClipNum4AddedBullets(50);
    EXPECT_EQ(crossbow->getTotal(), 20u);
    EXPECT_EQ(crossbow->getRemaining(), 20u);

    auto ak47 = make(GUN_AK47, 30, 200);
    fire(*ak47, 10);   // 20 loaded, 190 in all
    ak47->updateClipNum4AddedBullets(50);
    EXPECT_EQ(ak47->getTotal(), 240u);
    EXPECT_EQ(ak47->getRemaining(), 20u);   // loaded by the next reload, not now
    // Spare and loaded bullets are counted separately. Rounding up the total of 240 / 30 would
    // give 8 and miss the partly used magazine.
    EXPECT_EQ(countText(*ak47), "9");        // ceil(220 / 30) spare + the loaded one
    EXPECT_EQ(ak47->getCountLabel()->tag(), 9);
}

TEST_F(ClipTest, BadArgumentsLogAndFallBack) {
    // The cast forces a kind beyond the valid range; creation returns null and logs the reason.
    EXPECT_FALSE(Clip::create(static_cast<GUN_TYPE>(7), 10, 10));
    EXPECT_TRUE(log.contains("gun kind 7 is outside 0..5"));

    auto zero = make(GUN_SHOTGUN, 0, 0);
    EXPECT_TRUE(log.contains("capacity of 0; using 1"));
    EXPECT_EQ(zero->getCapacity(), 1u);
    // The fallback capacity of 1 also serves as the divisor here, so three bullets make three
    // magazines and nothing is divided by zero.
    EXPECT_EQ(zero->getClipNum(3), 3);

    auto mp5 = make(GUN_MP5, 32, 10);
    // A negative pickup is logged and dropped, leaving the total at 10 instead of lowering it to
    // 6.
    mp5->updateClipNum4AddedBullets(-4);
    EXPECT_TRUE(log.contains("handed -4 bullets"));
    EXPECT_EQ(mp5->getTotal(), 10u);
}

}  // namespace
