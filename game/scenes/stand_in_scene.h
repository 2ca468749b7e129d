// StandInScene: the first scene until the loading and home screens exist. On entering it does what the
// home screen will do: loads the data tables (once per process), writes the first-run profile and loads
// the music, sound, language and stamina values from the profile; then it leads on to where "home" goes.
#pragma once

#include "engine/scene/layer.h"

namespace engine {
class Scene;
}

class StandInScene : public engine::Layer {
public:
    static constexpr int kLayerTag = 1234;

    static StandInScene* create() { return engine::createObject<StandInScene>(); }
    static engine::Scene* createScene();
    bool init() override;
    void onEnter() override;
};
