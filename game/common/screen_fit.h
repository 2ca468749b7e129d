// Full-screen layers that follow the visible area: a dialog's dimming layer and anything centred on the
// screen are laid out again after a resize or maximise (also while the main loop is paused).
#pragma once

#include "engine/scene/geometry.h"

#include <functional>

namespace engine {
class ColorLayer;
class Node;
}  // namespace engine

namespace vk {

// Calls relayout with the visible size now and after every change of it, for as long as owner lives.
// One relayout per owner: a second call replaces the first.
void followVisibleSize(engine::Node* owner, std::function<void(engine::Size visible)> relayout);

// A layer covering the visible area (kept covering it), dimming black at alpha 122 and swallowing touches;
// with onTap, a touch lifted on it also calls onTap (a tap beside a popup closes it).
engine::ColorLayer* createScreenDim(std::function<void()> onTap = {});

engine::Vec2 visibleCentre();

}  // namespace vk
