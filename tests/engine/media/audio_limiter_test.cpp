// The mix's limiter: a quiet sum plays at the volumes asked for, the loudest sum stays below the ceiling
// with no frame past it, and the gain comes back once the crowd is gone.
#include "engine/media/audio_limiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

using engine::AudioLimiter;

constexpr int kRate = 44100;

// `seconds` of a stereo sine of the given amplitude (as summed with headroom).
std::vector<std::int16_t> sine(double seconds, double amplitude) {
    std::vector<std::int16_t> samples;
    const auto frames = static_cast<int>(seconds * kRate);
    for (int f = 0; f < frames; ++f) {
        const auto v = static_cast<std::int16_t>(std::lround(amplitude * std::sin(2 * M_PI * 440 * f / kRate)));
        samples.push_back(v);
        samples.push_back(static_cast<std::int16_t>(-v));
    }
    return samples;
}

int peakOf(const std::vector<std::int16_t>& samples, std::size_t from = 0) {
    int peak = 0;
    for (std::size_t i = from; i < samples.size(); ++i) peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
    return peak;
}

void limit(AudioLimiter& limiter, std::vector<std::int16_t>& samples) {
    // In device-sized buffers, as the mixer hands them over.
    for (std::size_t at = 0; at < samples.size(); at += 2048) {
        limiter.process(samples.data() + at, std::min<std::size_t>(1024, (samples.size() - at) / 2), 2);
    }
}

TEST(AudioLimiter, AQuietMixPlaysAtItsVolumesAndTheLoudestStaysBelowTheCeiling) {
    AudioLimiter limiter;
    std::vector<std::int16_t> quiet = sine(0.5, 1000);
    const std::vector<std::int16_t> asked = quiet;
    limit(limiter, quiet);
    for (std::size_t i = 0; i < quiet.size(); ++i) {
        ASSERT_EQ(quiet[i], static_cast<std::int16_t>(asked[i] * AudioLimiter::MAKEUP_GAIN)) << i;
    }

    // A crowd whose sum fills the whole headroom: four times full scale once given its level back.
    std::vector<std::int16_t> crowd = sine(1, 32767);
    limit(limiter, crowd);
    EXPECT_LE(peakOf(crowd), static_cast<int>(AudioLimiter::CEILING));
    EXPECT_GT(peakOf(crowd), static_cast<int>(AudioLimiter::CEILING) - 100) << "limited, not silenced";

    // Half a second after the crowd has gone the quiet mix is back at its level.
    std::vector<std::int16_t> after = sine(1, 1000);
    limit(limiter, after);
    EXPECT_NEAR(peakOf(after, after.size() / 2), 1000 * AudioLimiter::MAKEUP_GAIN, 40);
}

}  // namespace
