/*
 * Delivers inputs to the game step by step. applyAt first walks the time-ordered script with a
 * cursor that only moves forward, then empties the queue the window has filled; both end in apply,
 * which records an input and then hands it to the key handler or the director's touch dispatcher.
 * Scripted load counts skip that path and go straight to their own handler.
 */
#include "host/common/step_input.h"

#include <cmath>

#include "engine/scene/director.h"
#include "host/common/input_recorder.h"

namespace host {
namespace {

// Far below a step, far above the rounding of a time written with six decimals.
constexpr double kStepTolerance = 1e-3;
// Scripted touches and the left mouse button share this id, so the game sees them as the same
// finger.
constexpr int kFirstFinger = 0;

engine::TouchDispatcher& touches() { return engine::Director::instance().touchDispatcher(); }

}  // namespace

long stepAt(double seconds) { return static_cast<long>(std::ceil(seconds / kStepSeconds - kStepTolerance)); }

void StepInput::queueTouches(TouchPhase phase, std::vector<engine::TouchPoint> points) {
    queued_.push_back({false, phase, std::move(points), {}});
}

void StepInput::queueKey(const std::string& key) { queued_.push_back({true, TouchPhase::Began, {}, key}); }

void StepInput::applyAt(long step) {
    for (; nextScripted_ < script_.size() && stepAt(script_[nextScripted_].atSeconds) <= step; ++nextScripted_) {
        const ScriptedInput& input = script_[nextScripted_];
        if (input.kind == ScriptedInput::Kind::Loaded) {
            if (loads_) loads_(input.loads);
            continue;
        }
        Queued q;
        switch (input.kind) {
            case ScriptedInput::Kind::Down: q = {false, TouchPhase::Began, {{kFirstFinger, input.at}}, {}}; break;
            case ScriptedInput::Kind::Move: q = {false, TouchPhase::Moved, {{kFirstFinger, input.at}}, {}}; break;
            case ScriptedInput::Kind::Up:
                // An up without a point ends where the finger last was; apply keeps that place
                // current, even for a move earlier in this same call.
                q = {false, TouchPhase::Ended, {{kFirstFinger, input.hasPoint ? input.at : lastFirstFinger_}}, {}};
                break;
            case ScriptedInput::Kind::Key: q = {true, TouchPhase::Began, {}, input.key}; break;
            case ScriptedInput::Kind::Loaded: break;
        }
        apply(q, step);
    }
    // Taken out first: applying an input may queue none, but a key handler must not see a moving list.
    const std::vector<Queued> due = std::move(queued_);
    queued_.clear();
    // What a handler queues during this loop lands in queued_ and waits for the next call.
    for (const Queued& q : due) apply(q, step);
}

void StepInput::apply(const Queued& input, long step) {
    record(input, step);
    if (input.isKey) {
        if (keys_) keys_(input.key);
        return;
    }
    for (const engine::TouchPoint& point : input.points) {
        if (point.id == kFirstFinger) lastFirstFinger_ = point.location;
    }
    switch (input.phase) {
        case TouchPhase::Began: touches().touchesBegan(input.points); break;
        case TouchPhase::Moved: touches().touchesMoved(input.points); break;
        case TouchPhase::Ended: touches().touchesEnded(input.points); break;
        case TouchPhase::Cancelled: touches().touchesCancelled(input.points); break;
    }
}

void StepInput::recordLoads(long step, std::uint64_t loads) {
    if (!recorder_) return;
    ScriptedInput line;
    line.atSeconds = static_cast<double>(step) * kStepSeconds;
    line.kind = ScriptedInput::Kind::Loaded;
    line.loads = loads;
    recorder_->write(line);
}

void StepInput::record(const Queued& input, long step) {
    if (!recorder_) return;
    ScriptedInput line;
    // The boundary's time, not the arrival time, so stepAt leads a replay back to the same step:
    // step 90 is written as 1.5 s.
    line.atSeconds = static_cast<double>(step) * kStepSeconds;
    if (input.isKey) {
        line.kind = ScriptedInput::Kind::Key;
        line.key = input.key;
        recorder_->write(line);
        return;
    }
    // The script speaks for the first finger only; a cancelled touch ends like a lifted one.
    for (const engine::TouchPoint& point : input.points) {
        if (point.id != kFirstFinger) continue;
        line.at = point.location;
        line.kind = input.phase == TouchPhase::Began   ? ScriptedInput::Kind::Down
                    : input.phase == TouchPhase::Moved ? ScriptedInput::Kind::Move
                                                       : ScriptedInput::Kind::Up;
        recorder_->write(line);
    }
}

}  // namespace host
