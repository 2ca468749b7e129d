/*
 * Checks how vk::heroGunPicture turns a movement name into a gun picture: a single digit from the
 * known guns, alone or followed by letters, selects its file, and other names give an empty
 * string.
 */
#include <gtest/gtest.h>

#include "game/battle/hero_gun_picture.h"

namespace {

// gun12 must not be taken for gun1, so a second digit rules a name out.
TEST(HeroGunPicture, EachGunMovementShowsItsGunAndOtherMovementsNone) {
    const struct {
        const char* movement;
        const char* picture;
    } cases[] = {
        {"gun1", "armatures/Hero/gun1.png"},       {"gun3wait", "armatures/Hero/gun3.png"},
        {"gun5reload", "armatures/Hero/gun5.png"}, {"gun6Throw", "armatures/Hero/gun6.png"},
        {"gun7", ""},                              {"gun0wait", ""},
        {"gun12", ""},                             {"Animation1", ""},
        {"gun", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(vk::heroGunPicture(c.movement), c.picture) << c.movement;
}

}  // namespace
