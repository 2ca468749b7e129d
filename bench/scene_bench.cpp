// Frame cost of the scene core: 200 timers, and 2,000 nodes each running a small action sequence.
// One benchmark iteration is one director frame of 1/60 s; the goal is at most 0.2 ms per frame.
#include <benchmark/benchmark.h>

#include "engine/scene/actions/actions.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"

namespace {

constexpr double kStep = 1.0 / 60.0;

// Resetting the director first drops the scene and timers of the benchmark before, so that only
// the nodes added by the caller are measured.
engine::Scene* freshScene() {
    auto& director = engine::Director::instance();
    director.reset();
    engine::Scene* scene = engine::Scene::create();
    director.runWithScene(scene);
    return scene;
}

// The 200 timers take intervals of 1 to 120 frames; the first 80 intervals occur twice. If each
// fires exactly on its interval, the counter settles near 10.3 fires per frame, the sum of 1/k
// over all timers. A short run reads lower because the long timers have not fired yet.
void BM_FrameWith200Timers(benchmark::State& state) {
    engine::Scene* scene = freshScene();
    long fires = 0;
    for (int i = 0; i < 200; ++i) {
        engine::Node* node = engine::Node::create();
        scene->addChild(node);
        // Intervals from one frame to two seconds, like the battle's checks and clocks.
        const float interval = static_cast<float>(1 + i % 120) / 60.0f;
        node->schedule([&fires](float) { ++fires; }, interval, "tick");
    }
    for (auto _ : state) engine::Director::instance().frame(kStep);
    benchmark::DoNotOptimize(fires);
    state.counters["fires/frame"] = benchmark::Counter(static_cast<double>(fires), benchmark::Counter::kAvgIterations);
    // The timers hold a reference to the local fires, so they are dropped before it goes out of
    // scope.
    engine::Director::instance().reset();
}
BENCHMARK(BM_FrameWith200Timers)->Unit(benchmark::kMicrosecond);

// One cycle lasts 2.75 s, or 165 frames. All nodes start together, so their sequences change step
// on the same frames. The two moves cancel out, while each cycle adds 15 degrees of rotation.
void BM_FrameWith2000NodesRunningSequences(benchmark::State& state) {
    engine::Scene* scene = freshScene();
    for (int i = 0; i < 2000; ++i) {
        engine::Node* node = engine::Node::create();
        // The integer division comes first, which gives two rows: y is 0 for the first thousand
        // nodes and 300 for the rest.
        node->setPosition(static_cast<float>(i % 1000), static_cast<float>(i / 1000 * 300));
        scene->addChild(node, i % 7);
        auto* walk = engine::SequenceAction::create({
            engine::MoveByAction::create(1.0f, {-40, 0}),
            engine::RotateByAction::create(0.25f, 15),
            engine::MoveByAction::create(1.0f, {40, 0}),
            engine::FadeToAction::create(0.5f, 128),
        });
        node->runAction(engine::RepeatForeverAction::create(walk));
    }
    for (auto _ : state) engine::Director::instance().frame(kStep);
    engine::Director::instance().reset();
}
BENCHMARK(BM_FrameWith2000NodesRunningSequences)->Unit(benchmark::kMicrosecond);

// No frame is stepped here; only the box computation is timed. The scaled parent and the turned
// children make each box depend on both transforms: an upright 64-unit node is 96 wide, one at 45
// degrees about 136.
void BM_WorldBoundingBoxesOf2000Nodes(benchmark::State& state) {
    engine::Scene* scene = freshScene();
    engine::Node* layer = engine::Node::create();
    layer->setScale(1.5f);
    scene->addChild(layer);
    for (int i = 0; i < 2000; ++i) {
        engine::Node* node = engine::Node::create();
        node->setContentSize({64, 64});
        node->setAnchorPoint({0.5f, 0.5f});
        node->setPosition(static_cast<float>(i % 1000), 100);
        node->setRotation(static_cast<float>(i % 360));
        layer->addChild(node);
    }
    for (auto _ : state) {
        float area = 0;
        for (engine::Node* n : layer->children()) area += n->worldBoundingBox().size.width;
        benchmark::DoNotOptimize(area);
    }
    engine::Director::instance().reset();
}
BENCHMARK(BM_WorldBoundingBoxesOf2000Nodes)->Unit(benchmark::kMicrosecond);

}  // namespace
