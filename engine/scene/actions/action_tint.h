// Tint actions: change a node's colour to a value, or shift each channel by an amount (the result
// is clamped to 0..255 per channel).
#pragma once

#include "engine/scene/action.h"
#include "engine/scene/geometry.h"

namespace engine {

class TintToAction : public IntervalAction {
public:
    static TintToAction* create(float duration, Color3B color);

    TintToAction(float duration, Color3B color) : requestedDuration_(duration), to_(color) {}
    bool init() { return initWithDuration(requestedDuration_); }

    TintToAction* clone() const override { return create(duration_, to_); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float requestedDuration_;
    Color3B to_;
    Color3B from_;
    Color3B end_;
};

class TintByAction : public TintToAction {
public:
    static TintByAction* create(float duration, int deltaRed, int deltaGreen, int deltaBlue);

    TintByAction(float duration, int deltaRed, int deltaGreen, int deltaBlue)
        : TintToAction(duration, Color3B{}), delta_{deltaRed, deltaGreen, deltaBlue} {}

    TintByAction* clone() const override { return create(duration_, delta_[0], delta_[1], delta_[2]); }
    void startWithTarget(Node* target) override;

private:
    int delta_[3];
};

}  // namespace engine
