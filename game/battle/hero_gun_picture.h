// The hero holds the gun he fires: each gun movement ("gun3wait", "gun5reload"…) shows that gun's
// picture on the hero's "gun" bone, when the picture exists (the generated pack draws all six).
#pragma once

#include <string>

namespace engine {
class Armature;
}

namespace vk {

// "armatures/Hero/gun<N>.png" for a movement of gun N; empty for any other movement.
std::string heroGunPicture(const std::string& movement);
void showHeroGun(engine::Armature* hero, const std::string& movement);

}  // namespace vk
