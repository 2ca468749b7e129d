// CurrentRun: which run is being played, or was played last: what a restart plays again and what the
// screens between runs show. A battle records it as it is made, with the chapter and level it really
// plays (a level the tables lack becomes 1-1).
#pragma once

namespace vk {

struct CurrentRun {
    unsigned sceneIdx = 0;   // the chapter, or the endless tier (0 for the tutorial), from 0
    unsigned levelIdx = 0;
};

const CurrentRun& currentRun();
// Only the battle being made calls it.
void recordCurrentRun(const CurrentRun& run);

}  // namespace vk
