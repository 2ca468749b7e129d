// What the start-up sequence hands over to: the first scene (the loading scene heading for home), the
// cross-promotion panel's icon message and data, and the rate prompt's once-per-process flag.
#pragma once

#include <functional>

namespace engine {
class Ref;
class Scene;
}  // namespace engine

namespace vk::startup {

// Replaces the first scene for the next start-up; empty gives the loading scene heading for home.
void setFirstScene(std::function<engine::Scene*()> make);
engine::Scene* createFirstScene();
void iconDownloadedMsgHandler(engine::Ref* payload);
void initMoreGameData();
void clearRatePromptShown();

}  // namespace vk::startup
