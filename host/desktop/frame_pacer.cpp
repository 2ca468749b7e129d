#include "host/desktop/frame_pacer.h"

#include <algorithm>

#include <chrono>

namespace host {
namespace {

std::int64_t steadyMicros() {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

FramePacer::FramePacer(double interval)
    : intervalMicros_(static_cast<std::int64_t>(interval * 1e6)),
      lastMicros_(steadyMicros()),
      dueMicros_(lastMicros_) {}   // the first frame at once: it shows what the game has built so far

int FramePacer::millisecondsUntilDue() const {
    const std::int64_t left = dueMicros_ - steadyMicros();
    return left <= 0 ? 0 : static_cast<int>((left + 999) / 1000);
}

double FramePacer::beginFrame() {
    const std::int64_t now = steadyMicros();
    const double step = std::clamp((now - lastMicros_) / 1e6, 0.0, kMaxStep);
    lastMicros_ = now;
    // Keep to the 60 Hz grid; after a stall start a fresh one instead of racing to catch up.
    dueMicros_ += intervalMicros_;
    if (dueMicros_ <= now) dueMicros_ = now + intervalMicros_;
    return step;
}

}  // namespace host
