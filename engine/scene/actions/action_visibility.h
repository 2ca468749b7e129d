// Instant visibility actions: show, hide, or flip a node's visibility.
#pragma once

#include "engine/scene/action.h"

namespace engine {

// Sets a fixed value, so a repeated update changes nothing more, unlike the toggle.
class ShowAction : public InstantAction {
public:
    static ShowAction* create() { return createObject<ShowAction>(); }
    bool init() { return true; }
    // There is no state of its own to copy, so a new object serves as the clone.
    ShowAction* clone() const override { return create(); }
    void update(float t) override;
};

class HideAction : public InstantAction {
public:
    static HideAction* create() { return createObject<HideAction>(); }
    bool init() { return true; }
    HideAction* clone() const override { return create(); }
    void update(float t) override;
};

// The result depends on the visibility found when the update runs, not when the action was made,
// so its place among other visibility actions matters.
class ToggleVisibilityAction : public InstantAction {
public:
    static ToggleVisibilityAction* create() { return createObject<ToggleVisibilityAction>(); }
    bool init() { return true; }
    ToggleVisibilityAction* clone() const override { return create(); }
    void update(float t) override;
};

}  // namespace engine
