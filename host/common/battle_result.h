// BattleResult: watches the battle a host runs and sums it up in one line, whoever plays it (the
// autoplay, a script, a person): "result: won|lost time=<s> kills=<n> score=<n> gold=<earned>
// life=<left> wave=<the wave reached, from 1>", with "unfinished" while the battle still runs. It only reads the battle.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/ref.h"
#include "game/battle/battle_view.h"
#include "game/battle/run_result.h"

namespace host {

// The battle of the running scene, or none.
std::optional<vk::BattleView> findRunningBattle();

class BattleResult {
public:
    // One look, before each frame: finds the battle and notes its end. Returns the battle while it runs.
    std::optional<vk::BattleView> watch();
    bool found() const { return found_; }
    bool finished() const { return finished_; }
    // The run stops with the battle still going: the line reports the battle as it stands.
    void stop();
    std::string line() const;

private:
    void record(const vk::BattleView& battle);

    engine::WeakRef<const engine::Node> battle_;
    bool found_ = false;
    double startSeconds_ = 0;
    bool finished_ = false;
    double seconds_ = 0;
    vk::RunResult result_;
};

}  // namespace host
