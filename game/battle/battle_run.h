// BattleRun: what the between-runs dialogs ask of the battle they sit on, so they need not know the
// battle's insides.
#pragma once

namespace vk {

class BattleRun {
public:
    // Writes the run's ammunition and equipment counts back to the profile (once per run).
    virtual void updateGunsAndEquipsData() = 0;
    // Takes the stop signs and placed gas cylinders off the road before a continue.
    virtual void clearPlacedObstacles() = 0;

protected:
    ~BattleRun() = default;
};

}  // namespace vk
