// Making a battle: the scene of a campaign level, of the endless mode at a tier, of the tutorial, or of
// the run played last once more. The screens, the quick start, the hosts and the tools start battles
// here and read the running one through vk::BattleView, so none of them needs the battle's insides.
#pragma once

#include "game/battle/current_run.h"

namespace engine {
class Scene;
}

namespace vk {

// sceneIdx is a chapter from 0, or TEACH_LEVEL_SCENE_ID, or ENDLESS_LEVEL_SCENE_ID (the profile's tier);
// a campaign level the tables lack is logged and 1-1 played.
engine::Scene* battleScene(unsigned sceneIdx, unsigned levelIdx);
// The endless mode at `tier` (from 0; the last tier at most), or at the profile's tier for -1.
engine::Scene* endlessBattleScene(int tier = -1);
engine::Scene* tutorialBattleScene();
// The run of currentRun(), once more.
engine::Scene* restartBattleScene();

}  // namespace vk
