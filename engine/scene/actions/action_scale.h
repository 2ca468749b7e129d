// Scale actions: change a node's X and Y scale to given factors, or multiply them by factors.
#pragma once

#include "engine/scene/action.h"

namespace engine {

// A run leaves toX_ and toY_ as requested and works out the from and end values on each start, so
// the action can run again from another scale.
class ScaleToAction : public IntervalAction {
public:
    static ScaleToAction* create(float duration, float scale) { return create(duration, scale, scale); }
    static ScaleToAction* create(float duration, float scaleX, float scaleY);

    ScaleToAction(float duration, float scaleX, float scaleY)
        : requestedDuration_(duration), toX_(scaleX), toY_(scaleY) {}
    bool init() { return initWithDuration(requestedDuration_); }

    // Copies the request, not the values captured by a run.
    ScaleToAction* clone() const override { return create(duration_, toX_, toY_); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float requestedDuration_;
    // A scale to reach here, but a factor in ScaleByAction.
    float toX_;
    float toY_;
    float fromX_ = 1;
    float fromY_ = 1;
    float endX_ = 1;
    float endY_ = 1;
};

// Keeps the base's update but multiplies the scale found at start, so two full runs with factor 2
// give four times the scale.
class ScaleByAction : public ScaleToAction {
public:
    static ScaleByAction* create(float duration, float factor) { return create(duration, factor, factor); }
    static ScaleByAction* create(float duration, float factorX, float factorY);

    using ScaleToAction::ScaleToAction;

    // Overridden because the inherited clone would make a ScaleToAction and take the factors for
    // final scales.
    ScaleByAction* clone() const override { return create(duration_, toX_, toY_); }
    void startWithTarget(Node* target) override;
};

}  // namespace engine
