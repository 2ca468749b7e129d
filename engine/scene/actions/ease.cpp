/*
 * Reshapes linear progress into eased progress. easeValue answers for t at or beyond either end
 * itself and sends the rest to curve, which picks the formula. No state is kept between calls.
 */
#include "engine/scene/actions/ease.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

// With this value BackIn dips lowest near t = 0.42, to about -0.1.
constexpr float kBackOvershoot = 1.70158f;

float power(float t, float rate) { return std::pow(t, rate); }

float bounceOut(float t) {
    // Four parabolic arcs of shrinking height, the last one ending at 1.
    constexpr float k = 7.5625f;
    // The arcs meet at height 1: this one ends at 7.5625 × (1 / 2.75)² = 1.
    if (t < 1 / 2.75f) return k * t * t;
    if (t < 2 / 2.75f) {
        // Centres t on the arc's low point; at both edges it is 0.5 / 2.75 away, which gives 0.25
        // + 0.75 = 1.
        t -= 1.5f / 2.75f;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return k * t * t + 0.984375f;
}

float elasticOut(float t, float period) {
    // A quarter period back makes the sine -1 at t = 0, so the curve starts at -1 + 1 = 0. The
    // period is a divisor below and must not be 0.
    const float shift = period / 4;
    return std::pow(2.0f, -10 * t) * std::sin((t - shift) * 2 * std::numbers::pi_v<float> / period) + 1;
}

float curve(Ease ease, float t, float p) {
    constexpr float pi = std::numbers::pi_v<float>;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::In: return power(t, p);
    case Ease::Out: return 1 - power(1 - t, p);
    // The second half is the first turned about the midpoint: with p = 2, t = 0.25 gives 0.125 and
    // t = 0.75 gives 0.875.
    case Ease::InOut: return t < 0.5f ? power(2 * t, p) / 2 : 1 - power(2 * (1 - t), p) / 2;
    case Ease::SineIn: return 1 - std::cos(t * pi / 2);
    case Ease::SineOut: return std::sin(t * pi / 2);
    case Ease::SineInOut: return (1 - std::cos(t * pi)) / 2;
    // Tends to 2^-10, about 0.001, near t = 0, which is why easeValue pins the ends.
    case Ease::ExponentialIn: return std::pow(2.0f, 10 * (t - 1));
    case Ease::ExponentialOut: return 1 - std::pow(2.0f, -10 * t);
    case Ease::ExponentialInOut:
        return t < 0.5f ? std::pow(2.0f, 10 * (2 * t - 1)) / 2 : 1 - std::pow(2.0f, -10 * (2 * t - 1)) / 2;
    case Ease::BackIn: return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
    case Ease::BackOut: {
        const float u = t - 1;
        return u * u * ((kBackOvershoot + 1) * u + kBackOvershoot) + 1;
    }
    case Ease::BackInOut: {
        // Each half is halved in height, so the larger constant keeps the dip at about 0.1, as in
        // BackIn.
        const float s = kBackOvershoot * 1.525f;
        if (t < 0.5f) {
            const float u = 2 * t;
            return u * u * ((s + 1) * u - s) / 2;
        }
        const float u = 2 * t - 2;
        return (u * u * ((s + 1) * u + s) + 2) / 2;
    }
    case Ease::BounceIn: return 1 - bounceOut(1 - t);
    case Ease::BounceOut: return bounceOut(t);
    case Ease::BounceInOut: return t < 0.5f ? (1 - bounceOut(1 - 2 * t)) / 2 : (1 + bounceOut(2 * t - 1)) / 2;
    case Ease::ElasticIn: return 1 - elasticOut(1 - t, p);
    case Ease::ElasticOut: return elasticOut(t, p);
    case Ease::ElasticInOut:
        return t < 0.5f ? (1 - elasticOut(1 - 2 * t, p)) / 2 : (1 + elasticOut(2 * t - 1, p)) / 2;
    }
    // Reached only by a value outside the named curves, which is treated as linear.
    return t;
}

}  // namespace

float defaultEaseParameter(Ease ease) {
    switch (ease) {
    case Ease::In:
    case Ease::Out:
    case Ease::InOut: return 2;
    case Ease::ElasticIn:
    case Ease::ElasticOut: return 0.3f;
    case Ease::ElasticInOut: return 0.45f;
    default: return 0;
    }
}

float easeValue(Ease ease, float t, float parameter) {
    // The curves' formulas only come close to their ends; pin them so an eased action ends exactly.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return curve(ease, t, parameter);
}

}  // namespace engine
