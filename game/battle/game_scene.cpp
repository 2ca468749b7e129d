/*
 * Sets up a run and answers the messages that steer it from outside. The constructor turns the
 * requested ids into a mode and a valid scene and level, then init resets the state, builds the
 * field, arms the hero, starts the waves and only then begins to listen for messages. From there
 * text messages resume or end the run after a continue offer, switch shooting on or off, and pause
 * the battle. The handlers share the battle state, the pause flag and the weak reference to the
 * open offer.
 */
#include "game/battle/game_scene.h"

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/media/armature.h"
#include "engine/media/armature_data_cache.h"
#include "engine/media/audio_engine.h"
#include "engine/media/ui_layout.h"
#include "engine/media/ui_lookup.h"
#include "engine/scene/notification_center.h"
#include "engine/scene/scene.h"
#include "engine/scene/widget.h"
#include "game/battle/hero.h"
#include "game/common/utils.h"
#include "game/guns/gun.h"
#include "game/monsters/level_table.h"
#include "game/monsters/monster.h"

#include <algorithm>
#include <cstdio>

// Global, so it outlives a scene: init clears it for each new run, and a pause message is ignored
// while it is set.
bool if_game_over = false;

GameScene* GameScene::create(unsigned sceneIdx, unsigned levelIdx, int endlessTier) {
    return engine::createObject<GameScene>(sceneIdx, levelIdx, endlessTier);
}

GameScene::GameScene(unsigned sceneIdx, unsigned levelIdx, int endlessTier) {
    // The tutorial and endless ids are not chapters. They only choose the mode, and sceneIdx is
    // then rewritten to 0 or to the tier, so code that needs the id again must go by the mode.
    if (sceneIdx == TEACH_LEVEL_SCENE_ID) {
        mode = GAME_MODE_TEACH;
        sceneIdx = 0;
    } else if (sceneIdx == ENDLESS_LEVEL_SCENE_ID) {
        mode = GAME_MODE_ENDLESS;
        int tier = vk::WaveScheduler::getCurEndlessLevel();
        // A requested tier past the end becomes the last one, and it wins over the profile's. With
        // -1 the profile's tier stays.
        if (endlessTier >= 0) {
            tier = std::min(endlessTier, ENDLESS_TIER_COUNT - 1);
        } else if (tier < 0) {
            engine::log("GameScene: the endless mode is not unlocked yet; playing tier 0");
        }
        // Clamped before the cast, as a tier of -1 would otherwise become a huge unsigned index.
        sceneIdx = static_cast<unsigned>(std::max(tier, 0));
    } else {
        mode = GAME_MODE_NORMAL;
        // Both indices count from 0, so a levelIdx equal to LEVELS_PER_SCENE is already one too
        // many. Either index out of range resets both.
        if (sceneIdx >= static_cast<unsigned>(campaignChapterCount()) || levelIdx >= LEVELS_PER_SCENE) {
            engine::log("GameScene: no campaign level %u-%u; playing 1-1", sceneIdx + 1, levelIdx + 1);
            sceneIdx = 0;
            levelIdx = 0;
        }
    }
    // Recorded after the corrections above, so a restart gets the run that is really played.
    run_ = {sceneIdx, levelIdx};
    vk::recordCurrentRun(run_);
}

GameScene::~GameScene() {
    engine::Audio::instance().stopAllEffects();
    // The observers hold lambdas that capture this, so they must not outlive the scene.
    engine::NotificationCenter::instance().removeAllObservers(this);
}

bool GameScene::init() {
    if (!Layer::init()) return false;
    // Taken before anything is built, because the guns are set up from it further down.
    runLoadout = vk::RunLoadout::fromProfile();
    engine::ArmatureDataCache::instance().addArmatureFile(MISSILE_EFFECT_FILE);
    engine::ArmatureDataCache::instance().addArmatureFile(MINE_EFFECT_FILE);

    if_game_over = false;
    initVariables();

    waves_.drawWaves();

    initObjects();
    initEquipPanel();
    initDefences();
    if (mode == GAME_MODE_TEACH) teachSkip();

    // The cast yields null for a missing node and for one that is no widget, so both end in the
    // log line and the battle goes on without the button.
    if (auto* pauseButton = dynamic_cast<engine::Widget*>(
            engine::findByName(engine::findByTag(uiRoot, GAME_UI_TAG_PAUSE_PANEL), GAME_UI_PAUSE_BUTTON))) {
        pauseButton->addTouchEventListener(
            [this](engine::Widget* sender, engine::TouchEventType event) { pauseBtnTouchEvent(sender, event); });
    } else {
        engine::log("GameScene: the layout has no \"%s\" under tag %d; no pause button", GAME_UI_PAUSE_BUTTON,
                    GAME_UI_TAG_PAUSE_PANEL);
    }

    shooter_.attachHero(heroNode, heroArmature);
    Gun::initGuns(&shooter_.guns(), mode, runLoadout);
    shooter_.playIdleAnim();
    initShooting();

    waves_.start();
    if (mode == GAME_MODE_ENDLESS) {
        updateProgressExt(1, 1);
    } else {
        showLevelNum();
    }

    // Comes after the guns and waves are set up, so a message handler never meets a half-built
    // battle.
    observeMessages();

    startTime = static_cast<std::int32_t>(engine::Clock::instance().unixTime());
    if (mode == GAME_MODE_ENDLESS) {
        updateGameTime(0);
        schedule([this](float dt) { updateGameTime(dt); }, GAME_TIME_INTERVAL, GAME_TIME_TIMER_KEY);
    }

    const std::vector<GUN_INFO>& guns = shooter_.guns().gunInfos;
    // The search starts at the second gun. The min keeps the start within the list: with no guns
    // it equals end(), and nothing is found.
    const bool loopGunCarried = std::any_of(guns.begin() + std::min<std::size_t>(1, guns.size()),
                                            guns.end(), [](const GUN_INFO& gun) {
                                                return gun.type == GUN_FLAME || gun.type == GUN_M42;
                                            });
    if (loopGunCarried) soundEffectInit();

    // Named as players and the hosts' quick start name them: level 1-5, endless tier 1.
    if (mode == GAME_MODE_NORMAL) {
        engine::log("battle: campaign level %u-%u, %zu waves", run_.sceneIdx + 1, run_.levelIdx + 1, waves_.waveCounts().size());
    } else if (mode == GAME_MODE_ENDLESS) {
        engine::log("battle: endless tier %u", run_.sceneIdx + 1);
    } else {
        engine::log("battle: tutorial, %zu waves", waves_.waveCounts().size());
    }
    return true;
}

void GameScene::initVariables() { resetStatus(); }

void GameScene::resetStatus() {
    lastBloodPillTime = 0;
    battleState = BattleState::running;
    runWon = false;
    landMinePending = false;
    paused = false;
    continueDialog = nullptr;
    missileEffectId = -1;
    initHeroLife();
    updateHeroBlood(100);

    waves_.reset();

}

void GameScene::observeMessages() {
    auto& center = engine::NotificationCenter::instance();
    center.addObserver(this, "continueGame", [this](engine::Ref* payload) { getMessage(payload); });
    center.addObserver(this, "disableShootMsg", [this](engine::Ref* payload) { disableShootMessage(payload); });
    center.addObserver(this, "PAUSE_Game", [this](engine::Ref* payload) { backgroundStaustMessage(payload); });
}

namespace {

// The text of a message payload; empty (with a log line) for anything but a text object.
std::string payloadText(const char* message, engine::Ref* payload) {
    // A null payload fails the cast too, so it is logged like a wrong type. Callers take empty
    // text as already reported and do not log it again.
    if (auto* text = dynamic_cast<engine::TextObject*>(payload)) return text->text();
    engine::log("GameScene: \"%s\" came without a text payload; ignored", message);
    return {};
}

}  // namespace

void GameScene::getMessage(engine::Ref* payload) {
    const std::string answer = payloadText("continueGame", payload);
    if (answer != "YES" && answer != "NO") {
        if (!answer.empty()) engine::log("GameScene: \"continueGame\" with \"%s\"; ignored", answer.c_str());
        return;
    }
    // Only the open offer is answered: a second answer (a "YES" after "NO") changes nothing.
    engine::Node* dialog = continueDialog.get();
    if (!dialog) {
        engine::log("GameScene: \"continueGame\" \"%s\" with no continue offer open; ignored", answer.c_str());
        return;
    }
    dialog->removeFromParent();
    // Cleared before the answer is acted on, so a repeated message finds no open offer even if
    // something still holds the removed node.
    continueDialog = nullptr;
    if (answer == "NO") {
        GameOver();
    } else {
        continueGame();
        shooter_.freezeHeroTimeOut(1);
    }
}

// Only the two exact words change the shooter's flag; other text leaves it as it was.
void GameScene::disableShootMessage(engine::Ref* payload) {
    const std::string what = payloadText("disableShootMsg", payload);
    if (what == "disableShoot") {
        shooter_.setShootDisabled(true);
    } else if (what == "enableShoot") {
        shooter_.setShootDisabled(false);
    } else if (!what.empty()) {
        engine::log("GameScene: \"disableShootMsg\" with \"%s\"; ignored", what.c_str());
    }
}

void GameScene::backgroundStaustMessage(engine::Ref* payload) {
    const std::string what = payloadText("PAUSE_Game", payload);
    if (what == "YES") {
        // An open continue offer or a finished run already holds the battle, so no pause is put on
        // top of it.
        if (!continueDialog && !if_game_over && battleState != BattleState::ended) pauseGame();
    } else if (what == "NO") {
        // Only the flag is cleared here; nothing is restarted by this branch.
        paused = false;
    } else if (!what.empty()) {
        engine::log("GameScene: \"PAUSE_Game\" with \"%s\"; ignored", what.c_str());
    }
}

// Decodes both loop sounds once, silently, so the first burst of the machine gun or flame does not stall.
void GameScene::soundEffectInit() {
    Utils::playMiniGunSound(false);
    Utils::playFlameThrowerSound(false);
    auto& audio = engine::Audio::instance();
    audio.setEffectsVolume(0);
    audio.stopAllEffects();
    // The mute covers every effect, not just these two, and lasts until this timer fires. The
    // lambda captures nothing and touches only the audio engine.
    scheduleOnce(
        [](float) {
            engine::Audio::instance().setEffectsVolume(1);
            engine::Audio::instance().stopAllEffects();
        },
        0.01f, "soundEffectInit");
}
