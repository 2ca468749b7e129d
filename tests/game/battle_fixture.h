// BattleFixture: the application state of AppFixture plus the data tables and a 1024 × 768 screen, with
// helpers to start a battle as the level selection would and to look at what is on the field.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/geometry.h"
#include "game/battle/battle_handles.h"
#include "game/battle/battle_view.h"
#include "tests/game/app_fixture.h"

// The faces of a battle are declared by battle_handles.h.
namespace vktest {

class BattleFixture : public AppFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs a new scene holding a battle of the level (or the endless tier) and steps one frame.
    GameScene* startBattle(unsigned sceneIdx, unsigned levelIdx, int endlessTier = -1);
    // A fresh engine stream and a new battle, for comparing two runs from the same seed.
    GameScene* restartBattle(unsigned sceneIdx, unsigned levelIdx, long seed);

    // For tests that watch waves without shooting: the monsters' hits no longer end the run.
    static void keepCarStanding();

    // Where every live monster's armature stands, in list order.
    std::vector<engine::Vec2> monsterPositions() const;

    // What the battle shows and holds, as a reader outside it sees it.
    vk::BattleView view() const { return vk::BattleView(*battle); }
    // The battle as the props and the monsters see it, and as a node of its scene.
    vk::BattleServices& services() const;
    engine::Node& layer() const;
    // The run as the pause button and the dialogs drive it.
    vk::RunControl& run() const;
    // The battle as the between-runs dialogs see it.
    vk::BattleRun& battleRun() const;
    // The battle's parts: the hero's guns and shots, and the waves.
    Shooter& shooter() const;
    vk::WaveScheduler& waves() const;
    // The battle as the shooter sees it: where its shots land.
    ShooterHost& shooterHost() const;
    // The battle as the waves see it.
    vk::WaveField& waveField() const;
    // A monster made by the test joins the field; every live monster leaves it.
    void putOnField(Monster* monster) const;
    void clearField() const;

    GameScene* battle = nullptr;

private:
    vk::BattleHandles handles_;
};

}  // namespace vktest
