// Drawing a 2,000-node scene (pictures, placeholders, number labels, opacity, turned or upright) into the
// software surface the headless host uses for screenshots. Reports the time per frame.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/media/label_atlas.h"
#include "engine/media/software_renderer.h"
#include "engine/media/sprite.h"
#include "engine/media/texture_cache.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene.h"

namespace {

engine::Texture* solidTexture(int w, int h, std::uint8_t shade) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, shade, 255 - shade, 128, 220));
    return engine::Texture::createWithSurface(s, "bench:" + std::to_string(shade));
}

// Laid out on a fixed grid so every run draws the same frame; no random numbers.
engine::Scene* buildScene(int nodes, bool turned) {
    engine::Scene* scene = engine::Scene::create();
    engine::Texture* pictures[4] = {solidTexture(48, 48, 0), solidTexture(32, 64, 80), solidTexture(96, 40, 160),
                                    solidTexture(24, 24, 240)};
    engine::Texture* placeholder = engine::TextureCache::makePlaceholder("monster.png", {80, 90});
    for (int i = 0; i < nodes; ++i) {
        engine::Node* node = nullptr;
        if (i % 10 == 9) {
            node = engine::LabelAtlas::create(std::to_string(i), solidTexture(120, 16, 40), 12, 16, '0');
        } else if (i % 10 == 8) {
            node = engine::Sprite::createWithTexture(placeholder);
        } else {
            node = engine::Sprite::createWithTexture(pictures[i % 4]);
        }
        node->setPosition(static_cast<float>((i * 37) % 1024), static_cast<float>((i * 53) % 768));
        if (turned) node->setRotation(static_cast<float>((i * 29) % 360));
        node->setOpacity(static_cast<std::uint8_t>(128 + i % 128));
        scene->addChild(node, i % 7);
    }
    return scene;
}

void BM_DrawScene2000(benchmark::State& state) {
    auto renderer = engine::SoftwareRenderer::create(1024, 768);
    engine::RefPtr<engine::Scene> scene(buildScene(static_cast<int>(state.range(0)), state.range(1) != 0));
    engine::ReleasePool::instance().drain();
    for (auto _ : state) {
        renderer->clear({0, 0, 0, 255});
        scene->visit(*renderer, engine::AffineTransform::identity(), engine::DrawState{});
        renderer->present();
        benchmark::DoNotOptimize(renderer->readPixel(512, 384));
    }
    state.counters["frames_per_second"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                             benchmark::Counter::kIsRate);
}
// Second argument: 1 turns every node by its own angle (rotated copies, the slower path), 0 keeps them upright.
BENCHMARK(BM_DrawScene2000)->Args({2000, 1})->Args({2000, 0})->Unit(benchmark::kMillisecond);

}  // namespace
