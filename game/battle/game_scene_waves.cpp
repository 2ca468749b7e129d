// What the wave scheduler asks of GameScene: monsters onto the field now or later, bonus monsters, the
// layer's timers and the wave bar. A monster that comes later is an action of the layer, so freezing the
// run (which stops the layer's actions) drops it with everything else.
#include "game/battle/game_scene.h"

#include "engine/base/log.h"
#include "engine/scene/actions/actions.h"
#include "game/monsters/bonus_monster.h"
#include "game/monsters/monster.h"

#include <functional>

namespace {

// Tag of the layer's actions that bring a monster later; while one runs, the level is not won.
constexpr int PENDING_SPAWN_ACTION_TAG = 9001;
constexpr const char* CLEARED_FIELD_RECHECK_KEY = "clearedFieldRecheck";

// A monster that comes later: the level waits for it before it can be won.
void runPendingSpawn(GameScene& layer, float delay, std::function<void()> spawn) {
    auto* pending = engine::SequenceAction::create({
        engine::DelayAction::create(delay),
        engine::CallAction::create(std::move(spawn)),
    });
    pending->setTag(PENDING_SPAWN_ACTION_TAG);
    layer.runAction(pending);
}

}  // namespace

// A spawn that could not be made may have been the last thing an empty field waited for; its action
// still runs now, so the field is looked at again a frame later.
void GameScene::recheckFieldWithoutSpawn() {
    scheduleOnce([this](float) { if (liveMonsters.empty()) fieldClearedHandler(); }, 0, CLEARED_FIELD_RECHECK_KEY);
}

void GameScene::queueMonster(MONSTER_TYPE kind, float delay, int y) {
    runPendingSpawn(*this, delay, [this, kind, y] { addOneMonster2Scene(kind, y); });
}

void GameScene::queueMinion(MONSTER_TYPE kind, float delay, engine::Vec2 at) {
    runPendingSpawn(*this, delay, [this, kind, at] { addSummonMonster2Scene(kind, at); });
}

bool GameScene::monstersQueued() const { return getActionByTag(PENDING_SPAWN_ACTION_TAG) != nullptr; }

void GameScene::addOneMonster2Scene(MONSTER_TYPE type, int y) {
    Monster* monster = Monster::create(this, type, y);
    if (!monster) {
        recheckFieldWithoutSpawn();
        return;
    }
    addChild(monster);
    monster->enter();
    liveMonsters.emplace_back(monster);
    engine::log("waves: spawn kind %d at (%.0f, %.0f), drawing order %d, wave %d", type, monster->getPosition().x,
                monster->getPosition().y, monster->drawingOrder(), waves_.waveIndex() + 1);
}

void GameScene::addSummonMonster2Scene(MONSTER_TYPE type, engine::Vec2 at) {
    Monster* monster = Monster::create(this, type, static_cast<int>(at.x), static_cast<int>(at.y));
    if (!monster) {
        recheckFieldWithoutSpawn();
        return;
    }
    addChild(monster);
    monster->summonMonsterEnter();
    liveMonsters.emplace_back(monster);
    engine::log("waves: summoned kind %d rises at (%.0f, %.0f)", type, at.x, at.y);
}

BonusMonster* GameScene::putBonusMonster(BM_TYPE kind) {
    BonusMonster* monster = BonusMonster::create(this, kind);
    if (monster) addChild(monster);
    return monster;
}

void GameScene::after(float delay, std::function<void()> fn, const std::string& key) {
    scheduleOnce([fn = std::move(fn)](float) { fn(); }, delay, key);
}

void GameScene::every(float interval, std::function<void()> fn, const std::string& key) {
    schedule([fn = std::move(fn)](float) { fn(); }, interval, key);
}
