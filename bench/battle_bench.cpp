// Frame cost of a battle with many live monsters walking to the car: the battle layer of level 1-1 with
// its HUD, and N monsters of the slow ground kinds spread over the five lanes, their armatures playing
// "walk". Nothing is drawn. One iteration is one director frame of 1/60 s; the goal is at most 0.17 ms per
// frame with 200 monsters, growing about linearly with their number.
#include <benchmark/benchmark.h>

#include "engine/base/clock.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/settings.h"
#include "engine/media/audio_engine.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "game/app/app_delegate.h"
#include "game/battle/game_scene.h"
#include "game/monsters/monster.h"
#include "game/monsters/monster_constants.h"
#include "tests/support/engine_fixture.h"

#include <array>
#include <string>

namespace {

constexpr double kStep = 1.0 / 60.0;
// 20 s of frames: every kind below needs longer than that for the road, so all keep walking.
constexpr int kFrames = 1200;
constexpr std::array<MONSTER_TYPE, 6> kSlowWalkers = {19, 20, 12, 24, 8, 17};

class BattleBench {
public:
    BattleBench() : dataDir_(vktest::makeTempDir("vk-bench")) {
        engine::Log::setEchoToStderr(false);
        auto& files = engine::Files::instance();
        files.setWritableDir(dataDir_);
        files.setSearchPaths({dataDir_, vktest::assetsDir()});
        engine::Settings::instance().close();
        engine::Settings::instance().open(dataDir_ + "/settings.sqlite");
        engine::Clock::instance().useSimulated(vktest::kStartUnixTime);
        engine::Random::seed(1);
        engine::Audio::instance().useRecordingBackend();
        auto& director = engine::Director::instance();
        director.reset();
        director.setFrameSize({1024, 768});
        director.setDesignResolution({1024, 768}, engine::ResolutionPolicy::FixedHeight);
        AppDelegate::_ScreenSize = {1024, 768};
        AppDelegate::loadDataFromFiles();
    }

    ~BattleBench() {
        engine::Director::instance().reset();
        engine::Settings::instance().close();
        vktest::removeTree(dataDir_);
    }

    GameScene* startWith(int monsters) {
        engine::Scene* scene = GameScene::createScene(0, 0);
        engine::Director::instance().runWithScene(scene);
        frame();
        GameScene* battle = scene->children().empty() ? nullptr : dynamic_cast<GameScene*>(scene->children().front());
        if (!battle) return nullptr;
        // The level's own waves would add monsters of their own while the frame is measured.
        battle->stopAllActions();
        for (int i = 0; i < monsters; ++i) {
            battle->addOneMonster2Scene(kSlowWalkers[static_cast<std::size_t>(i) % kSlowWalkers.size()],
                                        MONSTER_Y_ARRAY[static_cast<std::size_t>(i) % MONSTER_Y_ARRAY.size()]);
        }
        frame();
        return battle;
    }

    static void frame() {
        engine::Clock::instance().advance(kStep);
        engine::Director::instance().frame(kStep);
    }

private:
    std::string dataDir_;
};

void BM_BattleFrameWithWalkingMonsters(benchmark::State& state) {
    BattleBench bench;
    GameScene* battle = bench.startWith(static_cast<int>(state.range(0)));
    if (!battle) {
        state.SkipWithError("the battle scene could not be built");
        return;
    }
    for (auto _ : state) BattleBench::frame();
    state.counters["monsters"] = static_cast<double>(battle->liveMonsters.size());
    int walking = 0;
    for (const auto& monster : battle->liveMonsters) walking += monster->getPosition().x > MONSTER_MIN_X ? 1 : 0;
    state.counters["still walking"] = walking;
}
BENCHMARK(BM_BattleFrameWithWalkingMonsters)->Arg(0)->Arg(50)->Arg(100)->Arg(200)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
