// Drawing whole battle frames into the software surface the headless host uses for screenshots: a
// crowded endless field (about 220 monsters in combat, as the combat benchmark plays it) and a light
// frame of level 1-1 a few seconds in. The battle stands still while it is drawn; one iteration clears,
// draws the scene and presents. A combat frame updated and drawn, and saving one frame as PNG, are
// measured beside them.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/bench_battle.h"
#include "engine/media/sdl_renderer.h"
#include "engine/scene/director.h"
#include "tests/support/engine_fixture.h"

namespace {

constexpr int kCrowd = 220;
constexpr int kEndlessLastTier = 2;

std::unique_ptr<engine::SdlRenderer> drawOnce() {
    auto renderer = engine::SdlRenderer::createOffscreen(1024, 768);
    renderer->clear({0, 0, 0, 255});
    engine::Director::instance().drawScene(*renderer);
    renderer->present();
    return renderer;
}

void drawFrames(benchmark::State& state) {
    auto renderer = drawOnce();   // uploads every texture before the measured frames
    auto& director = engine::Director::instance();
    for (auto _ : state) {
        renderer->clear({0, 0, 0, 255});
        director.drawScene(*renderer);
        renderer->present();
        benchmark::DoNotOptimize(renderer->readPixel(512, 384));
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
BENCHMARK(BM_DrawCrowdedEndlessFrame)->Unit(benchmark::kMillisecond);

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
BENCHMARK(BM_DrawLightFirstLevelFrame)->Unit(benchmark::kMillisecond);

// A window's whole frame in combat: the battle's frame, then drawing it (bones are posed when drawn).
void BM_CombatFrameUpdatedAndDrawn(benchmark::State& state) {
    vkbench::BenchBattle bench;
    if (!bench.startCombat(static_cast<int>(state.range(0)))) {
        state.SkipWithError("the battle scene could not be built");
        return;
    }
    bench.frames(900);
    auto renderer = drawOnce();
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

void BM_SaveScreenshotPng(benchmark::State& state) {
    vkbench::BenchBattle bench;
    if (!bench.start(0, 0)) {
        state.SkipWithError("the battle scene could not be built");
        return;
    }
    bench.startShooting();
    bench.frames(480);
    auto renderer = drawOnce();
    const std::string dir = vktest::makeTempDir("vk-bench-png");
    const std::string file = dir + "/frame.png";
    for (auto _ : state) benchmark::DoNotOptimize(renderer->savePng(file));
    vktest::removeTree(dir);
}
BENCHMARK(BM_SaveScreenshotPng)->Unit(benchmark::kMillisecond);

}  // namespace
