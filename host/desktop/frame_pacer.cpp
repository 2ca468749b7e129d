#include "host/desktop/frame_pacer.h"

#include <algorithm>

#include "engine/base/clock.h"

namespace host {

FramePacer::FramePacer(double interval)
    : intervalMicros_(static_cast<std::int64_t>(interval * 1e6)),
      lastMicros_(engine::Clock::instance().nowMicros()),
      dueMicros_(lastMicros_ + intervalMicros_) {}

int FramePacer::millisecondsUntilDue() const {
    const std::int64_t left = dueMicros_ - engine::Clock::instance().nowMicros();
    return left <= 0 ? 0 : static_cast<int>((left + 999) / 1000);
}

double FramePacer::beginFrame() {
    const std::int64_t now = engine::Clock::instance().nowMicros();
    const double step = std::clamp((now - lastMicros_) / 1e6, 0.0, kMaxStep);
    lastMicros_ = now;
    // Keep to the 60 Hz grid; after a stall start a fresh one instead of racing to catch up.
    dueMicros_ += intervalMicros_;
    if (dueMicros_ <= now) dueMicros_ = now + intervalMicros_;
    return step;
}

}  // namespace host
