// Where the home screen's own touch listener acts: the settings panel's six switches, each drawn as its
// check box.
#include "engine/media/sprite.h"
#include "game/scenes/home_scene.h"

std::vector<engine::TouchArea> HomeScene::touchAreas() const {
    if (!panelOpen_ || !panel_) return {};
    static constexpr const char* kNames[] = {"sound on", "sound off", "music on", "music off", "English", "Chinese"};
    std::vector<engine::TouchArea> areas;
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        areas.push_back({kNames[i], touchArea(static_cast<Area>(i)), boxes_[i]});
    }
    return areas;
}
