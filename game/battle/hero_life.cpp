// The car's life on GameScene (the hero's life is the car's): its value at a run start, the bar and the
// pair of numbers in the HUD with their red flash on a hit, healing, and each monster hit on the car
// with the hand-over to the continue offer when the life is gone.
#include "game/battle/game_scene.h"

#include "engine/base/log.h"
#include "engine/media/label_atlas.h"
#include "engine/media/loading_bar.h"
#include "engine/media/ui_lookup.h"
#include "engine/scene/actions/actions.h"
#include "game/battle/hero.h"
#include "game/common/utils.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace {

constexpr const char* BLOOD_BAR_PATH = "publish/game/blood.png";
constexpr const char* BLOOD_BAR_HIT_PATH = "publish/game/blood_red.png";
constexpr float BLOOD_FLASH_STEP = 0.1f;
// Where the damage a monster deals to the car floats up.
constexpr engine::Vec2 CAR_DAMAGE_NUMBER_POS{100, 296};

int lifePercent() {
    if (HERO_TOTAL_LIFE < 1) return 0;
    return static_cast<int>(static_cast<std::int64_t>(Hero::_life) * 100 / HERO_TOTAL_LIFE);
}

}  // namespace

void GameScene::initHeroLife() {
    // Huge defence values of the table stay the largest life instead of wrapping around.
    const std::int64_t life = std::int64_t{HERO_BASE_LIFE} + rubbleEquippedHanlder() + IronPlateHanlder();
    Hero::_life = static_cast<int>(std::min<std::int64_t>(life, INT_MAX));
    HERO_TOTAL_LIFE = Hero::_life;
}

void GameScene::updateHeroBlood(unsigned percent) {
    if (!bloodBar) return;
    Utils::updateFormatNum(lifeLabel, Hero::_life);
    // A new value replaces a flash still running, so the bar never falls back to an older value.
    bloodBar->stopAllActions();
    const int shown = static_cast<int>(std::min(percent, 100u));
    if (percent == 0 || percent >= 100) {
        changeBloodBarTexture(false, shown);
        return;
    }
    auto flashStep = [this, shown](bool red) {
        return engine::CallAction::create([this, shown, red] { changeBloodBarTexture(red, shown); });
    };
    bloodBar->runAction(engine::SequenceAction::create({
        flashStep(true),
        engine::DelayAction::create(BLOOD_FLASH_STEP),
        flashStep(false),
        engine::DelayAction::create(BLOOD_FLASH_STEP),
        flashStep(true),
        engine::DelayAction::create(BLOOD_FLASH_STEP),
        flashStep(false),
    }));
}

void GameScene::changeBloodBarTexture(bool red, int percent) {
    if (!bloodBar) return;
    bloodBar->loadTexture(red ? BLOOD_BAR_HIT_PATH : BLOOD_BAR_PATH);
    bloodBar->setPercent(static_cast<float>(percent));
}

void GameScene::increaseHeroBlood(unsigned n) {
    // A destroyed car waits for the continue offer; an ended run is settled.
    if (Hero::_life < 1 || battleState == BattleState::ended) return;
    Hero::_life = static_cast<int>(std::min<std::int64_t>(HERO_TOTAL_LIFE, static_cast<std::int64_t>(Hero::_life) + n));
    if (!bloodBar) return;
    Utils::updateFormatNum(lifeLabel, Hero::_life);
    bloodBar->stopAllActions();
    changeBloodBarTexture(false, lifePercent());
}

engine::Vec2 GameScene::getBloodBarPos() const {
    engine::Node* panel = engine::findByTag(uiRoot, GAME_UI_TAG_LIFE_PANEL);
    if (!panel || !panel->parent()) return {};
    return convertToNodeSpace(panel->parent()->convertToWorldSpace(panel->position()));
}

void GameScene::hurtCar(int damage) {
    if (Hero::_life < 1 || battleState == BattleState::ended || damage < 1) return;
    Hero::_life -= damage;
    if (Hero::_life < 1) {
        Hero::_life = 0;
        engine::log("battle: the car is destroyed in wave %d", waves_.waveIndex() + 1);
        updateHeroBlood(0);
        showContinueDialog();
        return;
    }
    updateHeroBlood(static_cast<unsigned>(lifePercent()));
    beenAttackedHandler();
    showNumWhenBeenHit(CAR_DAMAGE_NUMBER_POS, damage);
}

int GameScene::getCarLifeLeft() const { return Hero::_life; }
