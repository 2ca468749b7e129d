// RunControl: how a run is driven from outside its own frames: the pause button and the dialogs pause,
// continue and end it, and the score and the pay-out are settled through it.
#pragma once

namespace vk {

class RunControl {
public:
    virtual void pauseGame() = 0;
    // The car's life is gone: a campaign level offers the continue, the other modes end the run.
    virtual void showContinueDialog() = 0;
    // A bought continue: the run goes on from where it stopped.
    virtual void continueGame() = 0;
    // Ends the run now (once); the result dialog follows.
    virtual void GameOver() = 0;
    // The delayed end of a run, as the battle's timer calls it.
    virtual void GameOver(float dt) = 0;
    // Kill points and collected coins join the score until the run ends.
    virtual void updateScore(int n) = 0;
    // Pays the run out once.
    virtual void settleRun() = 0;

protected:
    ~RunControl() = default;
};

}  // namespace vk
