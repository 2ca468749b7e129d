// The screen tour: every screen and dialog a player can reach, each brought up the way the game brings it
// up (its own screens, dialogs and buttons), with the profile it needs, and left to settle so what the
// check sees is what a player sees.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/geometry.h"
#include "host/audit/screen_checks.h"

namespace engine {
class Node;
}

namespace audit {

// What a case tells the checks besides the screen itself.
struct Visit {
    std::vector<Dialog> dialogs;
    std::function<bool(const engine::Node*)> mayBeCut;
};

// Steps the game as the headless host does.
class Player {
public:
    virtual ~Player() = default;
    virtual void play(double seconds) = 0;
    // A tap at the node's centre, or at a world point.
    virtual void tap(const engine::Node* node) = 0;
    virtual void tapAt(engine::Vec2 world) = 0;
};

struct ScreenCase {
    std::string name;
    std::function<Visit(Player&)> visit;
};

std::vector<ScreenCase> screenTour();

}  // namespace audit
