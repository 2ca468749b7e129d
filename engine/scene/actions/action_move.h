// Move actions: slide a node's position in a straight line, to a point or by an offset.
#pragma once

#include "engine/scene/action.h"
#include "engine/scene/geometry.h"

namespace engine {

// Only the end is fixed at creation, so the speed depends on where the node stands at start: 100
// units away over 2 s makes 50 per second.
class MoveToAction : public IntervalAction {
public:
    static MoveToAction* create(float duration, Vec2 to);

    MoveToAction(float duration, Vec2 to) : requestedDuration_(duration), to_(to) {}
    bool init() { return initWithDuration(requestedDuration_); }

    MoveToAction* clone() const override { return create(duration_, to_); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    // Holds the constructor's value for init(); after that duration_ counts, and clone() copies
    // that.
    float requestedDuration_;
    Vec2 to_;
    Vec2 from_;
};

// Covers the same offset from wherever the node stands at start.
class MoveByAction : public IntervalAction {
public:
    static MoveByAction* create(float duration, Vec2 offset);

    MoveByAction(float duration, Vec2 offset) : requestedDuration_(duration), offset_(offset) {}
    bool init() { return initWithDuration(requestedDuration_); }

    MoveByAction* clone() const override { return create(duration_, offset_); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float requestedDuration_;
    Vec2 offset_;
    Vec2 from_;
    // Meaningful only once started, as it is worked out from from_ and offset_.
    Vec2 to_;
};

}  // namespace engine
