// GameScene's side of the battle services: the equipment and the bonus monsters strike, block, heal and
// drop through these, never through the scene's own members.
#include "game/battle/game_scene.h"

#include "game/battle/hero.h"
#include "game/guns/gun.h"

bool GameScene::strikeArea(const engine::Rect& inner, const engine::Rect& outer, int damage, bool fire) {
    if (runEnded()) return false;
    return attackMonsterHandler(inner, outer, damage, fire);
}

bool GameScene::placeRoadblock(engine::Node* sign, int hitPoints, engine::Node* item) {
    roadblocks.push_back({sign, {}, hitPoints, item});
    return blockLandMonsters(static_cast<int>(roadblocks.size()) - 1);
}

float GameScene::carLifeFraction() const {
    return HERO_TOTAL_LIFE > 0 ? static_cast<float>(Hero::_life) / static_cast<float>(HERO_TOTAL_LIFE) : 0.0f;
}

int GameScene::carFullLife() const { return HERO_TOTAL_LIFE; }

std::vector<GUN_TYPE> GameScene::droppableGuns() const {
    std::vector<GUN_TYPE> guns;
    const std::vector<GUN_INFO>& carried = shooter_.guns().gunInfos;
    for (std::size_t i = 1; i < carried.size(); ++i) {
        if (!carried[i].startedEmpty) guns.push_back(carried[i].type);
    }
    return guns;
}

void GameScene::dropGun(GUN_TYPE type, int bullets, engine::Vec2 at) { Gun::addOneDroppedGunBtn(&shooter_.guns(), type, bullets, at); }
