// StepInput: the inputs of a run reach the game only at the boundaries of its fixed 1/60 s steps, in both
// hosts, so a run depends on the step an input came at and not on the wall time between frames. Inputs
// come from a script (--input) or from the window (mouse, fingers, keys), which queues them as they
// arrive; at each boundary the due ones are applied, in order, and the first finger's and the keys are
// written to a recorder when there is one (--record).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/touch.h"
#include "host/common/input_script.h"

namespace host {

class InputRecorder;

inline constexpr double kStepSeconds = 1.0 / 60.0;

// The step at whose boundary an input at `seconds` is applied: the first that reaches it. Times written
// as step boundaries with six decimals come back to their own step.
long stepAt(double seconds);

enum class TouchPhase { Began, Moved, Ended, Cancelled };

class StepInput {
public:
    using KeyHandler = std::function<void(const std::string& key)>;
    using LoadsHandler = std::function<void(std::uint64_t loads)>;

    explicit StepInput(KeyHandler keys) : keys_(std::move(keys)) {}

    void setScript(std::vector<ScriptedInput> inputs) { script_ = std::move(inputs); }
    void setRecorder(InputRecorder* recorder) { recorder_ = recorder; }
    // A script's "loaded" lines go there as they come due; without a handler they are passed over.
    void setLoadsHandler(LoadsHandler loads) { loads_ = std::move(loads); }
    // Writes a "loaded" line for the boundary before `step` when there is a recorder.
    void recordLoads(long step, std::uint64_t loads);
    // From the window: applied at the next boundary.
    void queueTouches(TouchPhase phase, std::vector<engine::TouchPoint> points);
    void queueKey(const std::string& key);
    // Applies every input due at the boundary before step `step` (0 for the first).
    void applyAt(long step);

private:
    struct Queued {
        bool isKey = false;
        TouchPhase phase = TouchPhase::Began;
        std::vector<engine::TouchPoint> points;
        std::string key;
    };
    void apply(const Queued& input, long step);
    void record(const Queued& input, long step);

    KeyHandler keys_;
    LoadsHandler loads_;
    std::vector<ScriptedInput> script_;
    std::size_t nextScripted_ = 0;
    engine::Vec2 lastFirstFinger_;
    std::vector<Queued> queued_;
    InputRecorder* recorder_ = nullptr;
};

}  // namespace host
