// What the start-up sequence hands over to: the first scene (the loading scene heading for home), the
// cross-promotion panel's icon message and data, and the rate prompt's once-per-process flag.
#pragma once

namespace engine {
class Ref;
class Scene;
}  // namespace engine

namespace vk::startup {

engine::Scene* createFirstScene();
void iconDownloadedMsgHandler(engine::Ref* payload);
void initMoreGameData();
void clearRatePromptShown();

}  // namespace vk::startup
