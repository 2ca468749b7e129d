// RunResult: what one run came to, as a plain value: whether it ended and how, the kills, the score, the
// gold it pays (or would pay, while it runs), the car's life left and the wave reached (from 1). The host's
// result line and the balance report are written from it.
#pragma once

namespace vk {

struct RunResult {
    enum class Outcome { running, won, lost };
    Outcome outcome = Outcome::running;
    int kills = 0;
    int score = 0;
    int gold = 0;
    int life = 0;
    int wave = 0;
};

}  // namespace vk
