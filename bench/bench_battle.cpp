/*
 * Drives one battle through process-wide singletons, among them settings, clock, audio and
 * director, so two of these objects would disturb each other. The constructor prepares them,
 * start() builds the scene and remembers its first child as the battle, and later calls act on
 * that node. Each game frame tops up the crowd, then moves clock and director by the same step.
 */
#include "bench/bench_battle.h"

#include <array>
#include <climits>

#include "engine/base/clock.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/settings.h"
#include "engine/media/audio_engine.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "game/battle/battle_constants.h"
#include "game/battle/battle_factory.h"
#include "game/battle/battle_view.h"
#include "game/battle/wave_scheduler.h"
#include "game/battle/hero.h"
#include "game/common/app_state.h"
#include "game/common/gun_constants.h"
#include "game/economy/profile_keys.h"
#include "game/monsters/data_tables.h"
#include "game/monsters/monster_constants.h"
#include "game/scenes/battle_dialog_provider.h"
#include "host/common/autoplay.h"
#include "tests/support/engine_fixture.h"

namespace vkbench {
namespace {

constexpr double kStep = 1.0 / 60.0;
// Every ordinary kind, walkers, fliers and throwers alike; bosses would summon crowds of their own.
constexpr std::array<MONSTER_TYPE, 23> kCrowdKinds = {0, 3, 19, 5, 12, 7, 20, 4, 14, 13, 21, 8, 15,
                                                      16, 22, 9, 24, 10, 17, 6, 23, 1, 2};

}  // namespace

// The singletons keep state from whatever ran earlier in the process; the fixed start time and
// seed give every run the same beginning.
BenchBattle::BenchBattle() : dataDir_(vktest::makeTempDir("vk-bench")) {
    engine::Log::setEchoToStderr(false);
    auto& files = engine::Files::instance();
    files.setWritableDir(dataDir_);
    // As the hosts search: the assets, then the generated pictures and sounds.
    files.setSearchPaths({dataDir_, vktest::assetsDir(), VK_PACK_DIR});
    engine::Settings::instance().close();
    engine::Settings::instance().open(dataDir_ + "/settings.sqlite");
    engine::Clock::instance().useSimulated(vktest::kStartUnixTime);
    engine::Random::seed(1);
    engine::Audio::instance().useRecordingBackend();
    auto& director = engine::Director::instance();
    director.reset();
    director.setFrameSize({1024, 768});
    director.setDesignResolution({1024, 768}, engine::ResolutionPolicy::FixedHeight);
    AppState::_ScreenSize = {1024, 768};
    DataTables::loadDataFromFiles();
    vk::scenes::provideBattleDialogs();
}

// The settings database lies inside the temporary directory, so it is closed before the tree is
// removed.
BenchBattle::~BenchBattle() {
    autoplay_.reset();
    engine::Director::instance().reset();
    engine::Settings::instance().close();
    vktest::removeTree(dataDir_);
}

// A tier of 0 or more picks the endless mode and leaves chapter and level unused. When the first
// child is no battle, battle_ and field_ become null, and putMonster() and stopWaves() do nothing.
std::optional<vk::BattleView> BenchBattle::start(unsigned chapter, unsigned level, int endlessTier) {
    engine::Scene* scene = endlessTier >= 0 ? vk::endlessBattleScene(endlessTier) : vk::battleScene(chapter, level);
    engine::Director::instance().runWithScene(scene);
    frame();
    std::optional<vk::BattleView> battle = vk::BattleView::of(scene->children().empty() ? nullptr : scene->children().front());
    battle_ = battle ? scene->children().front() : nullptr;
    field_ = dynamic_cast<vk::WaveField*>(battle_);
    return battle;
}

void BenchBattle::putMonster(MONSTER_TYPE kind, int y) {
    if (field_) field_->putMonster(kind, y);
}

void BenchBattle::stopWaves() {
    if (!battle_) return;
    // Campaign waves run as actions of the layer, the endless ones and the bonus monsters on its timers.
    battle_->stopAllActions();
    for (const char* key : {vk::ENDLESS_WAVE_TIMER_KEY, vk::ENDLESS_BOSS_TIMER_KEY, vk::BONUS_MONSTER_TIMER_KEY,
                            vk::BOSS_REINFORCEMENT_TIMER_KEY}) {
        battle_->unschedule(key);
    }
}

void BenchBattle::keepCrowd(int monsters) { crowd_ = monsters; }

void BenchBattle::keepCarAlive() {
    // Half of INT_MAX leaves room to add life without overflow; equal values put the car at full
    // life.
    Hero::_life = INT_MAX / 2;
    HERO_TOTAL_LIFE = INT_MAX / 2;
}

std::optional<vk::BattleView> BenchBattle::startCombat(int crowd, unsigned chapter, unsigned level, int endlessTier) {
    // The gun goes into the settings before start() builds the battle; the waves can be stopped
    // only afterwards, once battle_ is set.
    carryMinigun();
    std::optional<vk::BattleView> battle = start(chapter, level, endlessTier);
    if (!battle) return std::nullopt;
    stopWaves();
    keepCrowd(crowd);
    startShooting();
    keepCarAlive();
    return battle;
}

void BenchBattle::carryMinigun() {
    auto& settings = engine::Settings::instance();
    settings.setInt(vk::key::first_line, 10 + GUN_M42);
    settings.setInt(now_bullet[GUN_M42], wea_bullet_num_max[GUN_M42 - 1]);
}

void BenchBattle::startShooting() { autoplay_ = std::make_unique<host::Autoplay>(); }

void BenchBattle::playerLooks() {
    if (autoplay_) autoplay_->step();
}

void BenchBattle::gameFrame() {
    if (const std::optional<vk::BattleView> battle = vk::BattleView::of(battle_)) {
        // Counts up from the live number without asking again, so the loop ends even if
        // putMonster() does nothing: 197 alive and a crowd of 200 give three turns.
        for (auto missing = static_cast<int>(battle->liveMonsters().size()); missing < crowd_; ++missing) {
            // One counter picks both kind and lane. With 23 kinds and five lanes, turn 23 brings
            // the first kind again, but on lane index 3, not 0.
            const auto kind = static_cast<std::size_t>(nextKind_++);
            putMonster(kCrowdKinds[kind % kCrowdKinds.size()], MONSTER_Y_ARRAY[kind % MONSTER_Y_ARRAY.size()]);
        }
    }
    // The clock moves first, so code run by the frame already reads the new time.
    engine::Clock::instance().advance(kStep);
    engine::Director::instance().frame(kStep);
}

}  // namespace vkbench
