/*
 * Turns a hero movement name into the picture of its gun and puts that picture on the hero's gun
 * bone. The name is parsed first, and the bone changes only for a new picture whose file exists.
 */
#include "game/battle/hero_gun_picture.h"

#include <cctype>

#include "engine/base/files.h"
#include "engine/media/armature.h"

namespace vk {

std::string heroGunPicture(const std::string& movement) {
    if (movement.size() < 4 || movement.compare(0, 3, "gun") != 0 || movement[3] < '1' || movement[3] > '6') return {};
    // A second digit means another number: "gun12" must not pass for gun 1.
    if (movement.size() > 4 && std::isdigit(static_cast<unsigned char>(movement[4]))) return {};
    return std::string("armatures/Hero/gun") + movement[3] + ".png";
}

void showHeroGun(engine::Armature* hero, const std::string& movement) {
    engine::ArmatureBone* gun = hero ? hero->bone("gun") : nullptr;
    const std::string picture = heroGunPicture(movement);
    if (!gun || picture.empty() || gun->displayPicture() == picture) return;
    if (engine::Files::instance().exists(picture)) gun->setDisplay(picture);
}

}  // namespace vk
