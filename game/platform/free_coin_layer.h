// FreeCoinLayer: the gold a rewarded video pays. A video is offered by the host; when one has been
// watched to the end the reward is credited straight to the profile, whatever screen is running.
#pragma once

class FreeCoinLayer {
public:
    static constexpr int kFirstRewardBase = 600;
    static constexpr int kLaterRewardBase = 100;
    static constexpr int kRewardSteps = 41;    // the reward is base + 10 × (0..40)
    static constexpr int kRewardStepGold = 10;

    // Credits one reward (the first ever one is the generous one) and returns its amount.
    static int vungleSuccAddCoin();
};
