// GameScene: the layer of one run (a campaign level, the tutorial or the endless mode). It builds the
// battlefield and HUD, owns the battle state and drives the run with its own timers and actions. The
// waves (wave_scheduler.h), the hero's guns and shots (shooter.h), the coins (coin_field.h) and the run's
// ledger (run_ledger.h) are parts of their own that it composes and feeds.
#pragma once

#include "engine/scene/director.h"
#include "engine/scene/geometry.h"
#include "engine/scene/layer.h"
#include "engine/scene/ref.h"
#include "engine/scene/touch.h"
#include "game/battle/battle_constants.h"
#include "game/battle/battle_run.h"
#include "game/battle/battle_states.h"
#include "game/battle/current_run.h"
#include "game/battle/coin_field.h"
#include "game/battle/fired_shot.h"
#include "game/battle/run_control.h"
#include "game/battle/run_ledger.h"
#include "game/battle/run_result.h"
#include "game/battle/shooter.h"
#include "game/battle/shooter_host.h"
#include "game/battle/wave_scheduler.h"
#include "game/common/battle_z_order.h"
#include "game/common/game_mode.h"
#include "game/common/gun_constants.h"
#include "game/common/monster_type.h"
#include "game/common/run_over_flag.h"
#include "game/economy/run_loadout.h"
#include "game/equipment/battle_services.h"
#include "game/equipment/equip_tables.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Armature;
class LabelAtlas;
class LoadingBar;
class Scene;
class Sprite;
class Widget;
enum class MovementEventType;
enum class TouchEventType;
}  // namespace engine

class AttackEquipPanel;
namespace vk {
class BattleView;
}
class BonusMonster;
class Clip;
class Gun;
class Monster;
struct GUN_INFO;
struct FLY_SCORE_INFO;


class GameScene : public engine::Layer, public engine::BackKeyHandler, public vk::BattleRun, public vk::RunControl,
                  public vk::BattleServices,
                  public ShooterHost, public vk::WaveField, public vk::CoinFieldHost {
public:
    // Where the monsters' projectiles land: the front of the car, and the hero behind it.
    static constexpr engine::Vec2 CAR_POS = vk::CAR_POS;
    static constexpr engine::Vec2 HERO_POS = vk::HERO_POS;

    // The battle of a chapter and level, or of the tutorial's or the endless mode's id (game/battle/
    // battle_factory.h makes its scene); the endless mode plays `endlessTier` (from 0), or the profile's
    // tier for -1.
    static GameScene* create(unsigned sceneIdx, unsigned levelIdx, int endlessTier = -1);

    GameScene(unsigned sceneIdx, unsigned levelIdx, int endlessTier);
    ~GameScene() override;
    bool init() override;

    // --- Run control ---
    void pauseGame() override;
    // The back key pauses a running battle; with the pause dialog open the dialog answers it (the
    // screens' back key), and a continue offer or an ended run keeps it.
    bool onBackKey() override;
    void pauseAllElements();
    void GameOver() override;
    void GameOver(float dt) override;
    void showContinueDialog() override;
    void continueGame() override;
    void teachEnd(engine::Ref* sender);
    // Stop signs standing on the road and placed gas cylinders go before a bought continue.
    void clearPlacedObstacles() override;
    // The scene index the dialogs are given: the chapter, or the tutorial's or the endless mode's id.
    unsigned dialogSceneIdx() const;
    // A live monster's removal emptied the field: start the next wave, or win the level when none is left.
    void fieldClearedHandler() override;
    // Drops the monster from liveMonsters; true when the list is now empty.
    bool eraseLiveMonster(Monster* monster) override;
    // A monster made elsewhere (a tool's or a test's, standing where it was made) joins the field: drawn on
    // the layer and fought like any other.
    void putOnField(Monster* monster);
    // Every live monster leaves the field at once, with no death, drop or score.
    void clearField();

    // --- Scene messages ---
    void getMessage(engine::Ref* payload);
    void disableShootMessage(engine::Ref* payload);
    void backgroundStaustMessage(engine::Ref* payload);

    // --- HUD services ---
    void updateProgress(float dt);
    void updateProgressExt(int done, int total);
    void updateGameTime(float dt);
    void bgShake(float dt);
    // The tip of the tutorial's wave, shown a little after that wave began.
    void showTeachLevelTips(int wave);
    void hideTipsWhenTouch();
    void hideTipsAfterDropEquip() override;
    void updateHeroBlood(unsigned percent);
    void resetCarStatus();
    void RemoveAfterAnimEnd(engine::Armature* armature, engine::MovementEventType event, const std::string& movement);

    // --- The run's ledger (game/battle/run_ledger.h), handed what it settles (game_scene_ledger.cpp) ---
    // Ammunition and, in a campaign level, equipment counts back to the profile; once per run.
    void updateGunsAndEquipsData() override;
    // The end of a run pays out once: coins still flying to the counter count, then the counts and the gold.
    void settleRun() override;
    // The attack equipment items of the panel, in slot order; empty while the battle has no panel.
    std::vector<vk::PanelEquipCount> equipPanelCounts() const;
    const vk::RunLedger& ledger() const { return ledger_; }
    // The run as it stands (or as it ended).
    vk::RunResult runResult() const;

    // --- Coins (game/battle/coin_field.h) and score (game/battle/score.cpp) ---
    const vk::CoinField& coins() const { return coins_; }
    void genCoinRandom(engine::Vec2 point, int value) override { coins_.dropMaybe(point, value); }
    // Kill points and collected coins join the score until the run ends; the label shows it.
    void updateScore(int n) override;
    void updateScore();
    // A monster died by the player's hand (not by its own attack); each death counts once.
    void countKill() override;
    int getCarLifeLeft() const;

    // --- The car's life and defences (game/battle/hero_life.cpp, game/battle/car_defence.cpp) ---
    void initHeroLife();
    void increaseHeroBlood(unsigned n);
    void changeBloodBarTexture(bool red, int percent);
    engine::Vec2 getBloodBarPos() const;
    // One monster hit on the car: takes the life, shows it, and offers the continue when it is gone.
    void hurtCar(int damage) override;
    void beenAttackedHandler();
    // Extra life of the owned rock and iron plate; the plate also sets ironPlateFitted.
    int rubbleEquippedHanlder() const;
    int IronPlateHanlder();
    // The owned rock and fence, shown in front of the car.
    void showOwnedDefences();

    // --- What the equipment and the bonus monsters ask of the battle (game/battle/game_scene_services.cpp);
    // the run's mode, scene, level and start also answer the waves ---
    engine::Node* battleLayer() override { return this; }
    GAME_MODE runMode() const override { return mode; }
    bool runEnded() const override { return battleState == BattleState::ended; }
    bool strikeArea(const engine::Rect& inner, const engine::Rect& outer, int damage, bool fire) override;
    bool freezeArea(const engine::Rect& area, float seconds) override { return freezeLandMonsters(area, seconds); }
    bool placeRoadblock(engine::Node* sign, int hitPoints, engine::Node* item) override;
    void healCar(unsigned life) override { increaseHeroBlood(life); }
    float carLifeFraction() const override;
    int carFullLife() const override;
    engine::Vec2 lifeBarPosition() const override { return getBloodBarPos(); }
    std::int64_t lastBloodPillSeconds() const override { return lastBloodPillTime; }
    void setLastBloodPillSeconds(std::int64_t seconds) override { lastBloodPillTime = seconds; }
    void dropCoins(engine::Vec2 at, int amount) override { coins_.drop(at, amount); }
    std::vector<GUN_TYPE> droppableGuns() const override;
    void dropGun(GUN_TYPE type, int bullets, engine::Vec2 at) override;
    AttackEquipPanel* equipPanel() override { return attackEquipPanel.get(); }
    void bonusMonsterGone(BonusMonster* monster) override { waves_.eraseBonusMonster(monster); }
    unsigned sceneIndex() const override { return run_.sceneIdx; }
    unsigned levelIndex() const override { return run_.levelIdx; }
    std::int64_t runStartSeconds() const override { return startTime; }
    bool flameActive() const override { return shooter_.activeGunType() == GUN_FLAME; }
    std::vector<vk::RoadblockRecord>& roadblockList() override { return roadblocks; }

    // --- Equipment panel, mines, missiles and area effects (game/battle/game_scene_equipment.cpp,
    // land_mines.cpp, missile_turret.cpp, area_effects.cpp) ---
    void initEquipPanel();
    // What the run took from the profile as it started; nothing of the battle reads the profile after.
    const vk::RunLoadout& loadout() const override { return runLoadout; }
    void clearGroundCylinders();
    void initDefences();
    // The defences' checks stop while the run is frozen and start again on a continue.
    void pauseDefences();
    void resumeDefences();
    void landMineDetect(float dt);
    void landMineExplode(const engine::Rect& inner, const engine::Rect& outer, const engine::Armature* mine);
    void enableLandMine(float dt);
    void landMineBoomSound();
    void landmineDelayAndPlayAnim(engine::Node* mine);
    void initMissileTurret(const std::vector<DEFENSE_EQUIP_INFO>& owned);
    void missileDetect(float dt);
    void missileAttackAnimEnd(engine::Armature* armature, engine::MovementEventType event, const std::string& movement);
    void missileAttackTarget(engine::Sprite* missile);
    // Every projectile and arrow test calls it: a landed gas cylinder the area meets blows up.
    void bulletForgasCylinderDetect(const engine::Rect& area);
    bool freezeLandMonsters(const engine::Rect& area, float seconds);
    bool blockLandMonsters(int index);

    // --- Waves: the scheduler (game/battle/wave_scheduler.h); what it asks of the field is below, private ---
    vk::WaveScheduler& waves() { return waves_; }
    const vk::WaveScheduler& waves() const { return waves_; }
    void summonMonsters(MONSTER_TYPE boss, engine::Vec2 at, bool bossDied) override {
        waves_.summonMonsters(boss, at, bossDied);
    }
    void bossDieHandler() override { waves_.bossDied(); }
    // A monster of the kind enters on lane y now (game/battle/game_scene_waves.cpp).
    void addOneMonster2Scene(MONSTER_TYPE type, int y);
    // A roadblock is gone: every live monster plans its way again (game/battle/area_effects.cpp).
    void unblockLandMonsters(int index) override;

    // --- Guns and shooting: the shooter's (game/battle/shooter.h); the battle's side in
    // game/battle/game_scene_shooter.cpp, where shots strike in game/battle/shooting_hits.cpp ---
    Shooter& shooter() { return shooter_; }
    const Shooter& shooter() const { return shooter_; }
    // Mines, missiles, props and tests strike through these as a landed shot does.
    bool attackMonsterHandler(const engine::Rect& inner, const engine::Rect& outer, int damage, bool fire);
    bool attackMonsterHandler(const engine::Rect& area, int damage, bool fire);
    void update(float dt) override;
    void showNumWhenBeenHit(engine::Vec2 point, int n) override;
    void playThrowAnim() override { shooter_.playThrowAnim(); }
    void freezeHero(float seconds) override { shooter_.freezeHero(seconds); }

private:
    engine::Node& shotLayer() override { return *this; }
    void gunButtonReleased() override;
    bool pickCoinAt(engine::Vec2 at) override { return coins_.collectAt(at); }
    bool monsterAt(engine::Vec2 at) const override;
    void initShooting();
    void onTouchesBegan(const std::vector<engine::Touch>& touches);
    void onTouchesMoved(const std::vector<engine::Touch>& touches);
    void onTouchesEnded(const std::vector<engine::Touch>& touches);
    void bulletDetect(engine::Node* bullet, const vk::FiredShot& shot) override;
    void weaponHitMonster(Monster* monster, int damage, std::vector<FLY_SCORE_INFO>& kills, bool fire);
    // Strikes along the path the arrow's tip swept since the last frame.
    void arrowDetect(vk::ArrowInFlight& arrow) override;
    bool arrowAttackMonsterHandler(const std::vector<engine::Rect>& path, int damage, bool fire);
    bool arrowDetectHandler(const std::vector<engine::Rect>& path, int damage, std::vector<engine::Vec2>& kills,
                            bool fire);
    bool bulletDetectForBonusMonster(const engine::Rect& area);

    // Outside the battle its state is read through the view only.
    friend class vk::BattleView;

    // --- Run control state ---
    GAME_MODE mode = GAME_MODE_NORMAL;
    BattleState battleState = BattleState::running;
    bool runWon = false;          // the verdict of the ended run
    bool paused = false;          // the pause dialog is open
    engine::WeakRef<engine::Node> continueDialog;
    std::int32_t startTime = 0;   // wall-clock seconds at the end of init
    // Each entry holds a reference, so a monster removed from the field is never a dangling pointer here.
    std::vector<engine::RefPtr<Monster>> liveMonsters;
    std::int64_t lastBloodPillTime = 0;   // engine-clock seconds

    // --- Shooting state: the shooter's ---
    Shooter shooter_{*this};

    // --- Drops and equipment ---
    bool ironPlateFitted = false;
    std::vector<vk::RoadblockRecord> roadblocks;
    int missileEffectId = -1;
    bool landMinePending = false;
    engine::WeakRef<AttackEquipPanel> attackEquipPanel;
    // A laid mine, in laying order.
    struct LandMine {
        engine::WeakRef<engine::Armature> armature;
        engine::Vec2 position;
        bool triggered = false;
    };
    std::vector<LandMine> mines;
    EQUIP_INFO mineInfo;
    EQUIP_INFO missileInfo;
    engine::WeakRef<engine::Armature> missileTurret;

    // --- Display nodes (children of the layer or of uiRoot) ---
    engine::Node* uiRoot = nullptr;
    engine::Sprite* background = nullptr;
    engine::Node* heroNode = nullptr;
    engine::Armature* heroArmature = nullptr;
    engine::Node* carNode = nullptr;
    engine::Armature* carArmature = nullptr;
    engine::LoadingBar* bloodBar = nullptr;
    engine::LabelAtlas* lifeLabel = nullptr;
    engine::LabelAtlas* scoreLabel = nullptr;
    engine::LabelAtlas* clockLabel = nullptr;
    engine::Sprite* progressBar = nullptr;
    engine::Armature* progressIndicator = nullptr;
    engine::Sprite* tipsSprite = nullptr;
    int tipsWave = -1;   // the wave whose tip was shown last
    engine::Armature* guideFinger = nullptr;

    vk::CurrentRun run_;

    void initVariables();
    void resetStatus();
    void initObjects();
    void initBackground();
    void initWaveBar();
    void initLifeDisplay();
    void initAmbientAnimations();
    void showEndlessIntro();
    void showLevelNum();
    void removeLevel(engine::Node* node);
    void teachSkip();
    // The skip button asks once whether to end the tutorial, with the battle paused meanwhile.
    void askToSkip();
    void observeMessages();
    void soundEffectInit();
    void pauseBtnTouchEvent(engine::Widget* sender, engine::TouchEventType event);
    void progressIndicatorAnimHandler();
    void showEndDialog(bool won);
    // What the run took from the profile as it started: its props', defences' and guns' levels and counts.
    vk::RunLoadout runLoadout;

    // What the waves ask of the field (game/battle/game_scene_waves.cpp).
    void queueMonster(MONSTER_TYPE kind, float delay, int y) override;
    void queueMinion(MONSTER_TYPE kind, float delay, engine::Vec2 at) override;
    void putMonster(MONSTER_TYPE kind, int y) override { addOneMonster2Scene(kind, y); }
    bool monstersQueued() const override;
    BonusMonster* putBonusMonster(BM_TYPE kind) override;
    void after(float delay, std::function<void()> fn, const std::string& key) override;
    void every(float interval, std::function<void()> fn, const std::string& key) override;
    void cancel(const std::string& key) override { unschedule(key); }
    void refreshProgress() override { updateProgress(0); }
    void shakeBackground() override { bgShake(0); }
    void showWaveTip(int wave) override { showTeachLevelTips(wave); }
    void addSummonMonster2Scene(MONSTER_TYPE type, engine::Vec2 at);
    void recheckFieldWithoutSpawn();

    vk::WaveScheduler waves_{*this};

    // What the coins ask of the field (game/battle/score.cpp).
    engine::Node& coinLayer() override { return *this; }
    std::optional<engine::Vec2> coinCounterPosition() override;
    void showCoinValue(engine::Vec2 at, int value) override;
    void coinArrived(int value) override { updateScore(value); }

    vk::CoinField coins_{*this};
    vk::RunLedger ledger_;
};
