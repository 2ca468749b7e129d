// Frame cost of a battle with many live monsters walking to the car: the battle layer of level 1-1 with
// its HUD, and N monsters of the slow ground kinds spread over the five lanes, their armatures playing
// "walk". Nothing is drawn. One iteration is one director frame of 1/60 s.
#include <benchmark/benchmark.h>

#include <array>

#include "bench/bench_battle.h"
#include "game/battle/battle_view.h"
#include "game/monsters/monster.h"
#include "game/monsters/monster_constants.h"

namespace {

// 20 s of frames: every kind below needs longer than that for the road, so all keep walking.
constexpr int kFrames = 1200;
constexpr std::array<MONSTER_TYPE, 6> kSlowWalkers = {19, 20, 12, 24, 8, 17};

void BM_BattleFrameWithWalkingMonsters(benchmark::State& state) {
    vkbench::BenchBattle bench;
    const std::optional<vk::BattleView> battle = bench.start(0, 0);
    if (!battle) {
        state.SkipWithError("the battle scene could not be built");
        return;
    }
    bench.stopWaves();
    const auto monsters = static_cast<std::size_t>(state.range(0));
    for (std::size_t i = 0; i < monsters; ++i) {
        bench.putMonster(kSlowWalkers[i % kSlowWalkers.size()], MONSTER_Y_ARRAY[i % MONSTER_Y_ARRAY.size()]);
    }
    bench.frame();
    for (auto _ : state) bench.frame();
    state.counters["monsters"] = static_cast<double>(battle->liveMonsters().size());
    int walking = 0;
    for (const auto& monster : battle->liveMonsters()) walking += monster->getPosition().x > MONSTER_MIN_X ? 1 : 0;
    state.counters["still walking"] = walking;
}
BENCHMARK(BM_BattleFrameWithWalkingMonsters)->Arg(0)->Arg(50)->Arg(100)->Arg(200)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
