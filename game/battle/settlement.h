// What the settlement of a run writes back to the profile, as plain functions of what the run holds, so
// the battle scene and the dialogs that leave a run write the same way.
#pragma once

#include "engine/scene/ref.h"
#include "game/battle/game_scene.h"

#include <vector>

class Clip;

namespace vk {

// Each item of an unlocked kind: a dropped item adds its count to the stored count, any other item's
// count replaces it.
void storeEquipCounts(const std::vector<PanelEquipCount>& items);
// The bullets left in every magazine but the shotgun's, whose shells never run out: a carried gun's
// replace the owned bullets, a gun picked up in the run adds its own to them. Magazine k is gun k's.
void storeMagazineTotals(const std::vector<GUN_INFO>& guns, const std::vector<engine::RefPtr<Clip>>& clips);

}  // namespace vk
