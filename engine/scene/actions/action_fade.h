// Fade actions: change a node's opacity (0..255) to a value; fade in ends at 255, fade out at 0.
#pragma once

#include <cstdint>

#include "engine/scene/action.h"

namespace engine {

class FadeToAction : public IntervalAction {
public:
    static FadeToAction* create(float duration, std::uint8_t opacity);

    FadeToAction(float duration, std::uint8_t opacity) : requestedDuration_(duration), to_(opacity) {}
    // Sets duration_ to the requested value, with negatives raised to 0; until then it is 0.
    bool init() { return initWithDuration(requestedDuration_); }

    // Uses duration_, so the copy gets the clamped length or one set later; from_ is left out
    // because starting reads it.
    FadeToAction* clone() const override { return create(duration_, to_); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float requestedDuration_;
    std::uint8_t to_;
    std::uint8_t from_ = 255;
};

// Does not set the node to 0 first: from opacity 100 it covers the remaining 155, and from 255 it
// has nothing to change.
class FadeInAction : public FadeToAction {
public:
    static FadeInAction* create(float duration) { return createObject<FadeInAction>(duration); }
    explicit FadeInAction(float duration) : FadeToAction(duration, 255) {}
    // Overridden so that the copy is a FadeInAction too, not a plain FadeToAction.
    FadeInAction* clone() const override { return create(duration_); }
};

class FadeOutAction : public FadeToAction {
public:
    static FadeOutAction* create(float duration) { return createObject<FadeOutAction>(duration); }
    explicit FadeOutAction(float duration) : FadeToAction(duration, 0) {}
    FadeOutAction* clone() const override { return create(duration_); }
};

}  // namespace engine
