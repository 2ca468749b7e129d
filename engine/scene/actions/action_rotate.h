// Rotate actions (degrees, clockwise). RotateBy turns by an amount, any number of turns. RotateTo
// turns the short way to an angle, the forward way at exactly half a turn, so "to 180, then to 360"
// repeated keeps spinning one way.
#pragma once

#include "engine/scene/action.h"

namespace engine {

class RotateToAction : public IntervalAction {
public:
    static RotateToAction* create(float duration, float degrees);

    RotateToAction(float duration, float degrees) : requestedDuration_(duration), to_(degrees) {}
    bool init() { return initWithDuration(requestedDuration_); }

    RotateToAction* clone() const override { return create(duration_, to_); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float requestedDuration_;
    float to_;
    float from_ = 0;
    float end_ = 0;
};

class RotateByAction : public IntervalAction {
public:
    static RotateByAction* create(float duration, float degrees);

    RotateByAction(float duration, float degrees) : requestedDuration_(duration), by_(degrees) {}
    bool init() { return initWithDuration(requestedDuration_); }

    RotateByAction* clone() const override { return create(duration_, by_); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float requestedDuration_;
    float by_;
    float from_ = 0;
    float end_ = 0;
};

}  // namespace engine
