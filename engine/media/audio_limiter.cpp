#include "engine/media/audio_limiter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace engine {

namespace {

// The share of the way back to unity gain the limiter goes each frame: about 0.1 s at 44.1 kHz.
constexpr float RELEASE_PER_FRAME = 1.0f / 4410;

}  // namespace

void AudioLimiter::process(std::int16_t* samples, std::size_t frames, int channels) {
    if (channels < 1) return;
    const auto width = static_cast<std::size_t>(channels);
    for (std::size_t f = 0; f < frames; ++f) {
        std::int16_t* frame = samples + f * width;
        int peak = 0;
        for (std::size_t c = 0; c < width; ++c) peak = std::max(peak, std::abs(static_cast<int>(frame[c])));
        gain_ += (1 - gain_) * RELEASE_PER_FRAME;
        const float level = static_cast<float>(peak) * MAKEUP_GAIN * gain_;
        // The attack is immediate, so no frame passes the ceiling.
        if (level > CEILING) gain_ = CEILING / (static_cast<float>(peak) * MAKEUP_GAIN);
        const float scale = MAKEUP_GAIN * gain_;
        for (std::size_t c = 0; c < width; ++c) {
            const float out = std::clamp(static_cast<float>(frame[c]) * scale, -CEILING, CEILING);
            frame[c] = static_cast<std::int16_t>(std::lround(out));
        }
    }
}

}  // namespace engine
