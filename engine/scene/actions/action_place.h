// PlaceAction: puts a node at a position at once; a jump inside a sequence.
#pragma once

#include "engine/scene/action.h"
#include "engine/scene/geometry.h"

namespace engine {

class PlaceAction : public InstantAction {
public:
    static PlaceAction* create(Vec2 position) { return createObject<PlaceAction>(position); }

    explicit PlaceAction(Vec2 position) : position_(position) {}
    bool init() { return true; }

    PlaceAction* clone() const override { return create(position_); }
    void update(float t) override;

private:
    Vec2 position_;
};

}  // namespace engine
