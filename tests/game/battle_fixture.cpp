/*
 * Puts a real battle on stage for a test and takes it down again. startBattle builds the battle
 * through BattleHandles, keeps a raw pointer to it in battle, hangs its layer in a new scene and
 * steps one frame. The accessors forward to the same handles, so they belong after a start.
 * restartBattle empties the stage, seeds the engine's random stream and goes through startBattle
 * again.
 */
#include "tests/game/battle_fixture.h"

#include "engine/base/random.h"
#include "engine/media/armature.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "game/battle/battle_handles.h"
#include "game/battle/hero.h"
#include "game/monsters/monster.h"

namespace vktest {

void BattleFixture::SetUp() {
    AppFixture::SetUp();
    AppState::_ScreenSize = {1024, 768};
    DataTables::loadDataFromFiles();
}

void BattleFixture::TearDown() {
    battle = nullptr;
    handles_ = {};
    // A test may end with a dialog open and the director still paused, so it is resumed before the
    // base class takes the application down.
    engine::Director::instance().resume();
    AppFixture::TearDown();
}

GameScene* BattleFixture::startBattle(unsigned sceneIdx, unsigned levelIdx, int endlessTier) {
    engine::Scene* scene = engine::Scene::create();
    handles_ = vk::BattleHandles::make(sceneIdx, levelIdx, endlessTier);
    battle = handles_.battle();
    // A fatal assertion cannot stand in a function that returns a value, so a missing battle is
    // recorded here, its layer is left out of the scene, and the caller checks the returned
    // pointer.
    EXPECT_NE(battle, nullptr);
    if (battle) scene->addChild(&handles_.layer());
    if (engine::Director::instance().runningScene()) {
        engine::Director::instance().replaceScene(scene);
    } else {
        engine::Director::instance().runWithScene(scene);
    }
    step();
    return battle;
}

GameScene* BattleFixture::restartBattle(unsigned sceneIdx, unsigned levelIdx, long seed) {
    engine::Director::instance().resume();
    // The old battle leaves the stage first, so none of its frames draws from the new stream.
    engine::Director::instance().replaceScene(engine::Scene::create());
    step();
    battle = nullptr;
    handles_ = {};
    // Seeded before the battle is built, so the draws made while building it come from the new
    // stream too.
    engine::Random::seed(seed);
    return startBattle(sceneIdx, levelIdx);
}

std::vector<engine::Vec2> BattleFixture::monsterPositions() const {
    std::vector<engine::Vec2> positions;
    // view() dereferences battle, so without one the list is empty.
    if (!battle) return positions;
    for (const auto& monster : view().liveMonsters()) positions.push_back(monster->armature->position());
    return positions;
}

vk::BattleServices& BattleFixture::services() const { return handles_.services(); }

engine::Node& BattleFixture::layer() const { return handles_.layer(); }

vk::RunControl& BattleFixture::run() const { return handles_.run(); }

vk::BattleRun& BattleFixture::battleRun() const { return handles_.battleRun(); }

Shooter& BattleFixture::shooter() const { return handles_.shooter(); }

vk::WaveScheduler& BattleFixture::waves() const { return handles_.waves(); }

vk::WaveField& BattleFixture::waveField() const { return handles_.waveField(); }

ShooterHost& BattleFixture::shooterHost() const { return handles_.shooterHost(); }

void BattleFixture::putOnField(Monster* monster) const { handles_.putOnField(monster); }

void BattleFixture::clearField() const { handles_.clearField(); }

// 1 << 30 is 1073741824 points, which still fits a 32-bit int.
void BattleFixture::keepCarStanding() { Hero::_life = 1 << 30; }

}  // namespace vktest
