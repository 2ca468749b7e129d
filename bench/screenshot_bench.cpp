// One headless screenshot of level 1-1 as an extra --screenshot-at costs it: half a second of play
// between shots and every cache flushed, so the shot meets cold memory as it does in a run. Path 0 is
// the old one (SDL's software renderer, then the PNG encoded and written at once with fresh buffers);
// path 1 the engine's blitter and the screenshot writer: `returned` times what the game's thread pays
// (the file goes on being compressed on the writer's thread), `written` waits for the file as well.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_battle.h"
#include "engine/media/png_writer.h"
#include "engine/media/screenshot_writer.h"
#include "engine/media/sdl_renderer.h"
#include "engine/media/software_renderer.h"
#include "engine/scene/director.h"
#include "tests/support/engine_fixture.h"

namespace {

// Larger than any cache of the machines we run on.
void flushCaches() {
    static std::vector<std::uint8_t> sweep(std::size_t{96} << 20);
    for (std::size_t i = 0; i < sweep.size(); i += 64) sweep[i] = static_cast<std::uint8_t>(sweep[i] + 1);
    benchmark::DoNotOptimize(sweep.data());
}

enum Path { kOld = 0, kReturned = 1, kWritten = 2 };

void BM_HeadlessScreenshot(benchmark::State& state) {
    vkbench::BenchBattle bench;
    if (!bench.start(0, 0)) {
        state.SkipWithError("the battle scene could not be built");
        return;
    }
    bench.startShooting();
    bench.frames(480);
    const auto path = static_cast<Path>(state.range(0));
    auto& director = engine::Director::instance();
    std::unique_ptr<engine::SdlRenderer> old;
    std::unique_ptr<engine::SoftwareRenderer> ours;
    engine::Renderer* renderer = nullptr;
    if (path == kOld) {
        old = engine::SdlRenderer::createOffscreen(1024, 768);
        renderer = old.get();
    } else {
        ours = engine::SoftwareRenderer::create(1024, 768);
        renderer = ours.get();
    }
    engine::ScreenshotWriter writer;
    const std::string dir = vktest::makeTempDir("vk-bench-png");
    const std::string file = dir + "/frame.png";
    std::string error;
    for (auto _ : state) {
        state.PauseTiming();
        writer.finish();
        bench.frames(30);
        flushCaches();
        state.ResumeTiming();
        renderer->clear({0, 0, 0, 255});
        director.drawScene(*renderer);
        if (path == kOld) {
            benchmark::DoNotOptimize(old->savePng(file));
        } else {
            benchmark::DoNotOptimize(writer.save(ours->picture(), file, error));
            if (path == kWritten) writer.finish();
        }
    }
    writer.finish();
    vktest::removeTree(dir);
}
BENCHMARK(BM_HeadlessScreenshot)->ArgName("path")->Arg(kOld)->Arg(kReturned)->Arg(kWritten)->Unit(benchmark::kMillisecond);

}  // namespace
