#include "host/common/autoplay_reflexes.h"

namespace host {
namespace {

constexpr double kFastestReaction = 0.25;
constexpr double kSlowestReaction = 0.4;
constexpr double kSmallestAimError = 3;
constexpr double kLargestAimError = 20;

}  // namespace

std::uint64_t PlayerRandom::next() {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

double PlayerRandom::between(double low, double high) {
    const double unit = static_cast<double>(next() >> 11) * 0x1.0p-53;
    return low + (high - low) * unit;
}

bool Reflexes::turnedTo(engine::Node* target, double now) {
    if (target_.get() != target) {
        target_ = target;
        readyAt_ = now + random_.between(kFastestReaction, kSlowestReaction);
        // A point of the ring between the smallest and the largest error, drawn without trigonometry:
        // sin and cos may round differently between builds, and a seeded run must not.
        double x = 0;
        double y = 0;
        do {
            x = random_.between(-kLargestAimError, kLargestAimError);
            y = random_.between(-kLargestAimError, kLargestAimError);
        } while (x * x + y * y < kSmallestAimError * kSmallestAimError ||
                 x * x + y * y > kLargestAimError * kLargestAimError);
        error_ = {static_cast<float>(x), static_cast<float>(y)};
    }
    return now >= readyAt_;
}

}  // namespace host
