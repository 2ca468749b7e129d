// FramePacer: 60 frames a second from the machine's steady clock (the engine's clock is the game's
// simulated time, which the frames themselves move). It tells the loop how long it may wait
// for events before the next frame is due, and how much time the frame covers (bounded, so a stall or
// a clock jump does not fling every action to its end).
#pragma once

#include <cstdint>

namespace host {

class FramePacer {
public:
    static constexpr double kMaxStep = 0.25;

    explicit FramePacer(double interval = 1.0 / 60.0);

    int millisecondsUntilDue() const;   // 0 when the frame is due now
    double beginFrame();                // the seconds this frame covers
    void setInterval(double interval) { intervalMicros_ = static_cast<std::int64_t>(interval * 1e6); }

private:
    std::int64_t intervalMicros_;
    std::int64_t lastMicros_;
    std::int64_t dueMicros_;
};

}  // namespace host
