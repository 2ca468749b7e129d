// DelayAction: does nothing for its duration; the wait inside a sequence.
#pragma once

#include "engine/scene/action.h"

namespace engine {

class DelayAction : public IntervalAction {
public:
    static DelayAction* create(float duration) { return createObject<DelayAction>(duration); }

    explicit DelayAction(float duration) : requestedDuration_(duration) {}
    bool init() { return initWithDuration(requestedDuration_); }

    DelayAction* clone() const override { return create(duration_); }

private:
    float requestedDuration_;
};

}  // namespace engine
