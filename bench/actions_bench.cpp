// Frame cost of the action system: 2,000 nodes, each repeating forever a small move-and-fade
// sequence, stepped at 1/60 s through the director. Goal: at most 0.2 ms per frame on one core.
// One iteration is one frame, so the reported time is the time per frame.
#include <benchmark/benchmark.h>

#include <functional>

#include "engine/scene/actions/actions.h"
#include "engine/scene/director.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace {

using namespace engine;

void runFrames(benchmark::State& state, const std::function<Action*(float length)>& make) {
    Director& director = Director::instance();
    director.reset();
    Scene* scene = Scene::create();
    director.runWithScene(scene);
    const int nodes = static_cast<int>(state.range(0));
    for (int i = 0; i < nodes; ++i) {
        Node* node = Node::create();
        node->setPosition(static_cast<float>(i % 100) * 10, static_cast<float>(i / 100) * 10);
        scene->addChild(node);
        // Staggered lengths, so cycles end on different frames as they do in a battle.
        node->runAction(make(0.5f + static_cast<float>(i % 7) * 0.1f));
    }
    director.frame(1.0 / 60);
    for (auto _ : state) director.frame(1.0 / 60);
    director.reset();
}

// Move out while fading, then back while fading in: the moves and fades run one after another.
void BM_MoveThenFadeForever(benchmark::State& state) {
    runFrames(state, [](float length) {
        return RepeatForeverAction::create(SequenceAction::create({
            MoveByAction::create(length, {40, 0}),
            FadeToAction::create(length, 80),
            MoveByAction::create(length, {-40, 0}),
            FadeInAction::create(length),
        }));
    });
}

// The same with each move and fade side by side, two levels of nesting.
void BM_MoveWithFadeForever(benchmark::State& state) {
    runFrames(state, [](float length) {
        return RepeatForeverAction::create(SequenceAction::create({
            ParallelAction::create({MoveByAction::create(length, {40, 0}), FadeToAction::create(length, 80)}),
            ParallelAction::create({MoveByAction::create(length, {-40, 0}), FadeInAction::create(length)}),
        }));
    });
}

BENCHMARK(BM_MoveThenFadeForever)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MoveWithFadeForever)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
