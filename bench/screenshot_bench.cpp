// Saving one frame of level 1-1 as PNG, as the headless host does for a screenshot.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/bench_battle.h"
#include "engine/media/software_renderer.h"
#include "engine/scene/director.h"
#include "tests/support/engine_fixture.h"

namespace {

void BM_SaveScreenshotPng(benchmark::State& state) {
    vkbench::BenchBattle bench;
    if (!bench.start(0, 0)) {
        state.SkipWithError("the battle scene could not be built");
        return;
    }
    bench.startShooting();
    bench.frames(480);
    auto renderer = engine::SoftwareRenderer::create(1024, 768);
    renderer->clear({0, 0, 0, 255});
    engine::Director::instance().drawScene(*renderer);
    const std::string dir = vktest::makeTempDir("vk-bench-png");
    const std::string file = dir + "/frame.png";
    for (auto _ : state) benchmark::DoNotOptimize(renderer->savePng(file));
    vktest::removeTree(dir);
}
BENCHMARK(BM_SaveScreenshotPng)->Unit(benchmark::kMillisecond);

}  // namespace
