// Frame cost of a battle in full combat: the field of level 1-1 with a crowd of N monsters of every
// ordinary kind, kept topped up as they die, the autoplay player firing the minigun at the nearest and
// picking up coins, monsters at the car hitting it and throwing at it. A warm-up spreads the crowd over
// the road first; then every iteration is one director frame of 1/60 s with the crowd's replacements;
// the player's look before it is not timed (it is the host's, not the battle's). The counters tell how
// busy the measured frames were.
#include <benchmark/benchmark.h>

#include "bench/bench_battle.h"
#include "game/battle/battle_view.h"

namespace {

constexpr int kWarmUpFrames = 900;
constexpr int kFrames = 600;

void BM_BattleFrameInCombat(benchmark::State& state) {
    vkbench::BenchBattle bench;
    const std::optional<vk::BattleView> battle = bench.startCombat(static_cast<int>(state.range(0)));
    if (!battle) {
        state.SkipWithError("the battle scene could not be built");
        return;
    }
    const vk::BattleView& view = *battle;
    bench.frames(kWarmUpFrames);
    const int killsBefore = view.kills();
    double projectiles = 0;
    double coins = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bench.playerLooks();
        state.ResumeTiming();
        bench.gameFrame();
        projectiles += static_cast<double>(view.projectilesInFlight());
        coins += static_cast<double>(view.coins().size());
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["monsters"] = static_cast<double>(view.liveMonsters().size());
    state.counters["kills"] = view.kills() - killsBefore;
    state.counters["shots in flight"] = projectiles / frames;
    state.counters["coins"] = coins / frames;
}
BENCHMARK(BM_BattleFrameInCombat)->Arg(200)->Arg(400)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
