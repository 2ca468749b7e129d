// Action: a change applied to a node over time. The base classes fix the stepping contract; concrete
// actions live in engine/scene/actions/. An interval action maps elapsed time to a fraction t in 0..1
// and its last step always lands on t = 1 exactly, so a 2 s move ends exactly at 2 s.
// Actions are Refs; the ActionManager retains those that run. They know nothing of the scheduler.
#pragma once

#include "engine/scene/ref.h"

namespace engine {

class Node;

class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    // A fresh, not yet started copy (a running action cannot be shared between nodes).
    virtual Action* clone() const = 0;
    // The opposite action, or null for actions without one.
    virtual Action* reverse() const { return nullptr; }

    virtual void startWithTarget(Node* target);
    virtual void stop();
    virtual void step(float dt) = 0;     // advances by dt seconds
    virtual void update(float t);        // applies progress t in 0..1 (no-op by default)
    virtual bool isDone() const { return true; }

    Node* target() const { return target_; }
    // The node it was started on; decorators that run an inner action on another target keep this one.
    Node* originalTarget() const { return originalTarget_; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;
    int tag_ = kInvalidTag;
};

class FiniteTimeAction : public Action {
public:
    float duration() const { return duration_; }
    void setDuration(float seconds) { duration_ = seconds; }

protected:
    float duration_ = 0;
};

class IntervalAction : public FiniteTimeAction {
public:
    // Steps whose total comes within this of the duration count as having reached it.
    static constexpr double kEndTolerance = 1e-6;

    bool initWithDuration(float seconds);
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    double elapsed() const { return elapsed_; }

protected:
    double elapsed_ = 0;
    bool done_ = false;
};

// Acts once, on its first step, by calling update(1).
class InstantAction : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return done_; }

protected:
    bool done_ = false;
};

}  // namespace engine
