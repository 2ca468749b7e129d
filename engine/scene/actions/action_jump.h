// Jump actions: move a node along a straight line while it hops `jumps` parabolic arcs of `height`
// above that line, landing on the line at the end of each hop. Zero jumps is a plain move.
#pragma once

#include "engine/scene/action.h"
#include "engine/scene/geometry.h"

namespace engine {

class JumpByAction : public IntervalAction {
public:
    static JumpByAction* create(float duration, Vec2 offset, float height, int jumps);

    JumpByAction(float duration, Vec2 offset, float height, int jumps);
    bool init() { return initWithDuration(requestedDuration_); }

    JumpByAction* clone() const override { return create(duration_, offset_, height_, jumps_); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float requestedDuration_;
    Vec2 offset_;
    float height_;
    int jumps_;
    Vec2 from_;
    Vec2 to_;
};

class JumpToAction : public JumpByAction {
public:
    static JumpToAction* create(float duration, Vec2 to, float height, int jumps);

    JumpToAction(float duration, Vec2 to, float height, int jumps)
        : JumpByAction(duration, Vec2{}, height, jumps), end_(to) {}

    JumpToAction* clone() const override { return create(duration_, end_, height_, jumps_); }
    void startWithTarget(Node* target) override;

private:
    Vec2 end_;
};

}  // namespace engine
