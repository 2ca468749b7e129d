/*
 * Turns steps in seconds into update(t) calls. An interval adds up non-negative dt and passes on
 * elapsed / duration, ending with update(1); an instant action goes straight to update(1) on its
 * first step. Both then latch done_, so neither acts again until startWithTarget resets it.
 */
#include "engine/scene/action.h"

#include <algorithm>

namespace engine {

void Action::startWithTarget(Node* target) {
    target_ = target;
    originalTarget_ = target;
}

void Action::stop() { target_ = nullptr; }

void Action::update(float t) { (void)t; }

bool IntervalAction::initWithDuration(float seconds) {
    duration_ = seconds > 0 ? seconds : 0;
    return true;
}

void IntervalAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
    done_ = false;
}

void IntervalAction::step(float dt) {
    if (done_) return;
    elapsed_ += dt > 0 ? dt : 0;
    // A zero duration takes this branch on the first step, even with dt = 0, so the division below
    // never sees 0.
    if (elapsed_ + kEndTolerance >= duration_) {
        // The last step lands on the end value exactly, whatever rounding the steps carried.
        elapsed_ = std::max(elapsed_, static_cast<double>(duration_));
        done_ = true;
        update(1.0f);
        return;
    }
    update(static_cast<float>(elapsed_ / duration_));
}

bool IntervalAction::isDone() const { return done_; }

void InstantAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    done_ = false;
}

void InstantAction::step(float dt) {
    (void)dt;
    if (done_) return;
    done_ = true;
    update(1.0f);
}

}  // namespace engine
