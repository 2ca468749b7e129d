// The screens the loading layer hands over to, made when their loading is complete.
#pragma once

namespace engine {
class Scene;
}

namespace vk::targets {

engine::Scene* homeScene();
engine::Scene* levelSelectionScene();
engine::Scene* shopScene();

}  // namespace vk::targets
