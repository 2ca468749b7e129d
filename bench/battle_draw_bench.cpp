// Drawing whole battle frames in software, as the headless host does for screenshots: a crowded endless
// field (about 220 monsters in combat, as the combat benchmark plays it) and a light frame of level 1-1
// a few seconds in. The battle stands still while it is drawn; one iteration clears, draws the scene and
// presents. Each is drawn by SDL's software renderer (argument 0, the old path) and by the engine's own
// blitter (argument 1), side by side in one run. A combat frame updated and drawn is measured beside them.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/bench_battle.h"
#include "engine/media/sdl_renderer.h"
#include "engine/media/software_renderer.h"
#include "engine/scene/director.h"

namespace {

constexpr int kCrowd = 220;
constexpr int kEndlessLastTier = 2;

// Back end 0: SDL's software renderer; N > 0: the engine's blitter on N threads.
std::unique_ptr<engine::Renderer> drawOnce(int backEnd) {
    std::unique_ptr<engine::Renderer> renderer;
    if (backEnd > 0) {
        renderer = engine::SoftwareRenderer::create(1024, 768, backEnd);
    } else {
        renderer = engine::SdlRenderer::createOffscreen(1024, 768);
    }
    renderer->clear({0, 0, 0, 255});
    engine::Director::instance().drawScene(*renderer);
    renderer->present();
    return renderer;
}

void drawFrames(benchmark::State& state) {
    auto renderer = drawOnce(static_cast<int>(state.range(0)));   // uploads every texture before the measured frames
    auto& director = engine::Director::instance();
    for (auto _ : state) {
        renderer->clear({0, 0, 0, 255});
        director.drawScene(*renderer);
        renderer->present();
    }
}

void BM_DrawCrowdedEndlessFrame(benchmark::State& state) {
    vkbench::BenchBattle bench;
    if (!bench.startCombat(kCrowd, 0, 0, kEndlessLastTier)) {
        state.SkipWithError("the battle scene could not be built");
        return;
    }
    bench.frames(900);
    drawFrames(state);
}
BENCHMARK(BM_DrawCrowdedEndlessFrame)->ArgName("threads")->Arg(0)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);

void BM_DrawLightFirstLevelFrame(benchmark::State& state) {
    vkbench::BenchBattle bench;
    if (!bench.start(0, 0)) {
        state.SkipWithError("the battle scene could not be built");
        return;
    }
    bench.startShooting();
    bench.frames(480);
    drawFrames(state);
}
BENCHMARK(BM_DrawLightFirstLevelFrame)->ArgName("threads")->Arg(0)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);

// A window's whole frame in combat: the battle's frame, then drawing it (bones are posed when drawn).
void BM_CombatFrameUpdatedAndDrawn(benchmark::State& state) {
    vkbench::BenchBattle bench;
    if (!bench.startCombat(static_cast<int>(state.range(0)))) {
        state.SkipWithError("the battle scene could not be built");
        return;
    }
    bench.frames(900);
    auto renderer = drawOnce(1);
    auto& director = engine::Director::instance();
    for (auto _ : state) {
        state.PauseTiming();
        bench.playerLooks();
        state.ResumeTiming();
        bench.gameFrame();
        renderer->clear({0, 0, 0, 255});
        director.drawScene(*renderer);
        renderer->present();
    }
}
BENCHMARK(BM_CombatFrameUpdatedAndDrawn)->Arg(200)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
