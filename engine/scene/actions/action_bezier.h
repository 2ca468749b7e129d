// Bézier actions: move a node along a cubic curve from where it stands through two control points to
// an end point, given in absolute positions (to) or relative to the start (by).
#pragma once

#include "engine/scene/action.h"
#include "engine/scene/geometry.h"

namespace engine {

struct BezierPath {
    Vec2 control1;
    Vec2 control2;
    Vec2 end;
};

class BezierByAction : public IntervalAction {
public:
    static BezierByAction* create(float duration, const BezierPath& path);

    BezierByAction(float duration, const BezierPath& path) : requestedDuration_(duration), path_(path) {}
    bool init() { return initWithDuration(requestedDuration_); }

    BezierByAction* clone() const override { return create(duration_, path_); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float requestedDuration_;
    BezierPath path_;      // as given
    Vec2 from_;
    BezierPath absolute_;  // resolved when started
};

class BezierToAction : public BezierByAction {
public:
    static BezierToAction* create(float duration, const BezierPath& path);

    using BezierByAction::BezierByAction;

    BezierToAction* clone() const override { return create(duration_, path_); }
    void startWithTarget(Node* target) override;
};

}  // namespace engine
