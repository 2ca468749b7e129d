// BlinkAction: hides and shows a node `times` times over its duration (each blink hidden for its
// first half), then gives the node back the visibility it had when the blink started, also when
// the blink is stopped early.
#pragma once

#include "engine/scene/action.h"

namespace engine {

class BlinkAction : public IntervalAction {
public:
    static BlinkAction* create(float duration, int times);

    BlinkAction(float duration, int times);
    bool init() { return initWithDuration(requestedDuration_); }

    BlinkAction* clone() const override { return create(duration_, times_); }
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    float requestedDuration_;
    int times_;
    bool wasVisible_ = true;
};

}  // namespace engine
