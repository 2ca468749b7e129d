// AudioLimiter: the last stage of the mix. Sounds are summed with headroom (each at MIX_HEADROOM of its
// volume), so a crowd of them does not overflow the sum; the limiter then gives the sum back its level
// and, where a peak would pass the ceiling, turns the gain down at once and lets it come back slowly.
// The output therefore never reaches full scale, and a quiet mix plays at the volumes asked for.
#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

class AudioLimiter {
public:
    // What each sound's volume is scaled by before the sum, and what the limiter multiplies the sum by.
    static constexpr float MIX_HEADROOM = 0.25f;
    static constexpr float MAKEUP_GAIN = 1 / MIX_HEADROOM;
    // The highest output sample, a little more than 1 dB below full scale.
    static constexpr float CEILING = 29000;

    // `frames` frames of `channels` interleaved 16-bit samples, limited in place.
    void process(std::int16_t* samples, std::size_t frames, int channels);
    // The gain the limiter applies on top of MAKEUP_GAIN: 1 when it is not limiting.
    float gain() const { return gain_; }

private:
    float gain_ = 1;
};

}  // namespace engine
