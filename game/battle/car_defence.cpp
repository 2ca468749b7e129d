// The car on GameScene: the extra life of the rock and iron-plate defences bought in the shop, and the
// car's look — intact or damaged, with or without the plate — with its reaction to a hit.
#include "game/battle/game_scene.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/media/armature.h"
#include "engine/media/ui_lookup.h"
#include "game/battle/hero.h"
#include "game/common/sound_catalogue.h"
#include "game/common/utils.h"
#include "game/equipment/equip_tables.h"

#include <utility>

namespace {

constexpr int DEFENCE_ROCK = 0;
constexpr int DEFENCE_IRON_PLATE = 1;
constexpr int DEFENCE_FENCE = 3;
// "monster_hit1" .. "monster_hit3" of the monster sounds.
constexpr int CAR_HIT_SOUND_COUNT = 3;

const char* carLook(bool plate, bool intact) {
    if (plate) return intact ? "defendcargood" : "defendcardamage";
    return intact ? "cargood" : "cardamage";
}

}  // namespace

void GameScene::showOwnedDefences() {
    // The rock and the fence stand in front of the car in the layout, hidden until owned.
    for (const auto& [defence, tag] : {std::pair{DEFENCE_ROCK, GAME_UI_TAG_ROCK}, std::pair{DEFENCE_FENCE, GAME_UI_TAG_FENCE}}) {
        if (runLoadout.defenceLevel(defence) <= 0) continue;
        if (engine::Node* node = engine::findByTag(uiRoot, tag)) {
            node->setVisible(true);
        } else {
            engine::log("GameScene: the layout has no node with tag %d; owned defence %d is not shown", tag, defence);
        }
    }
}

int GameScene::rubbleEquippedHanlder() const {
    const int level = runLoadout.defenceLevel(DEFENCE_ROCK);
    return level > 0 ? ROCK_INFO[static_cast<std::size_t>(level - 1)] : 0;
}

int GameScene::IronPlateHanlder() {
    const int level = runLoadout.defenceLevel(DEFENCE_IRON_PLATE);
    ironPlateFitted = level > 0;
    return ironPlateFitted ? PLATE_INFO[static_cast<std::size_t>(level - 1)] : 0;
}

void GameScene::beenAttackedHandler() {
    if (carArmature) carArmature->play(carLook(ironPlateFitted, Hero::_life > HERO_TOTAL_LIFE / 2), 0);
    Utils::playEffect(SOUND_FOLDER_MONSTERS, SOUND_MONSTER_HIT1 + engine::Random::below(CAR_HIT_SOUND_COUNT));
}

void GameScene::resetCarStatus() {
    if (!carArmature) return;
    carArmature->play(carLook(ironPlateFitted, true), 0);
    carArmature->pauseAnimation();
}
