// The screens the loading layer hands over to, made when their loading is complete.
#pragma once

#include "game/scenes/choose_scene.h"

namespace engine {
class Scene;
}

namespace vk::targets {

engine::Scene* homeScene();
engine::Scene* levelSelectionScene(ChooseScene::Opening opening);
engine::Scene* shopScene();

}  // namespace vk::targets
