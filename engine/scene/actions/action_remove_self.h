// RemoveSelfAction: removes the node it runs on from its parent, with cleanup (its actions and
// timers stop). The node itself lives until the end of the frame, so the rest of the pass is safe.
#pragma once

#include "engine/scene/action.h"

namespace engine {

class RemoveSelfAction : public InstantAction {
public:
    static RemoveSelfAction* create() { return createObject<RemoveSelfAction>(); }
    bool init() { return true; }
    RemoveSelfAction* clone() const override { return create(); }
    void update(float t) override;
};

}  // namespace engine
