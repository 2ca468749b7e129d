// Land mines on GameScene: laid in front of the car when the mine defence is owned, each blows up under
// the first ground monster that reaches it (flying monsters and charging wild boars pass over), one at
// a time: the next can go off 3 s after a blast.
#include "game/battle/game_scene.h"

#include "engine/base/log.h"
#include "engine/media/armature.h"
#include "engine/scene/actions/actions.h"
#include "game/common/sound_catalogue.h"
#include "game/common/utils.h"
#include "game/equipment/attack_equip_panel.h"
#include "game/monsters/monster.h"
#include "game/monsters/monster_constants.h"

#include <algorithm>
#include <array>

namespace {

// Mines are laid from the front of this list, so level 1 gets only the one at x 459. The detection
// scans in the same order, so when several mines have been reached the earliest in the list goes
// off.
constexpr std::array<engine::Vec2, 3> MINE_POSITIONS = {{{459, 122}, {376, 168}, {297, 103}}};
constexpr const char* MINE_ARMATURE_NAME = "mine_effect";
constexpr int MINE_Z = 5;
constexpr float MINE_IDLE_STAGGER = 0.15f;
// Seconds from setting a mine off to its damage. The boom sound starts 0.5 s earlier, at 1.38 s.
constexpr float MINE_EXPLODE_DELAY = 1.88f;
constexpr float MINE_BOOM_SOUND_LEAD = 0.5f;
constexpr float MINE_REARM_SECONDS = 3;
constexpr int DEFENCE_MINE = 4;
constexpr const char* MINE_BLAST_TIMER_KEY = "landMineExplode";
constexpr const char* MINE_BOOM_TIMER_KEY = "landMineBoomSound";
constexpr const char* MINE_REARM_TIMER_KEY = "enableLandMine";

bool passesOverMines(MONSTER_TYPE type) {
    return monsterInfo[static_cast<std::size_t>(type)].isFlying || type == MONSTER_WILD_BOAR || type == MONSTER_WILD_BOAR_2;
}

}  // namespace

// The action hands over a plain node, so it is cast back; a node that is not an armature is left
// alone.
void GameScene::landmineDelayAndPlayAnim(engine::Node* mine) {
    if (auto* armature = dynamic_cast<engine::Armature*>(mine)) armature->play("idle", 1);
}

// Looks for the first pair of an unused mine and a ground monster that has reached it, sets that
// mine off and stops. Nothing more is detected until enableLandMine clears landMinePending.
void GameScene::landMineDetect(float) {
    if (landMinePending || runEnded()) return;
    for (LandMine& mine : mines) {
        engine::Armature* armature = mine.armature.get();
        if (!armature || mine.triggered) continue;
        for (const engine::RefPtr<Monster>& monster : liveMonsters) {
            if (!monster->armature || monster->life <= 0 || monster->state == MonsterState::dead || passesOverMines(monster->type)) continue;
            // Only the monster's left edge counts, not its height: the mine at x 459 goes off for
            // a box starting at 459 or less, but not at 460.
            if (monster->armature->boundingBox().minX() > mine.position.x) continue;
            landMinePending = true;
            // The mine stays in the list until its blast, so this mark keeps it from being chosen
            // again.
            mine.triggered = true;
            // The animation's end removes only the node; the entry in mines is erased by
            // landMineExplode.
            armature->setMovementEventCallback([](engine::Armature* played, engine::MovementEventType event,
                                                  const std::string&) {
                if (event == engine::MovementEventType::Complete) Utils::myRemoveFromParentAndCleanup(played);
            });
            // If the movement cannot be played the mine is just hidden. The blast has its own
            // timer, so it does not depend on the animation.
            if (!armature->play("effect", 0)) armature->setVisible(false);
            // Both areas are centred on the mine, not on the monster, and are copied into the
            // timer's callback.
            const engine::Rect inner = Utils::centredArea(mine.position, mineInfo.inner.size.width, mineInfo.inner.size.height);
            const engine::Rect outer = Utils::centredArea(mine.position, mineInfo.outer.width, mineInfo.outer.height);
            engine::log("battle: a mine at (%.0f, %.0f) is set off by kind %d", mine.position.x, mine.position.y,
                        monster->type);
            Utils::playEffect(SOUND_FOLDER_DEFENCE_EQUIPS, SOUND_MINE_BEEP);
            scheduleOnce([this](float) { landMineBoomSound(); }, MINE_EXPLODE_DELAY - MINE_BOOM_SOUND_LEAD,
                         MINE_BOOM_TIMER_KEY);
            // Kept only to find the mine's entry again at the blast, by comparing it with the
            // armature each entry refers to.
            const engine::Armature* which = armature;
            scheduleOnce([this, inner, outer, which](float) { landMineExplode(inner, outer, which); }, MINE_EXPLODE_DELAY,
                         MINE_BLAST_TIMER_KEY);
            return;
        }
    }
}

void GameScene::landMineBoomSound() { Utils::playEffect(SOUND_FOLDER_DEFENCE_EQUIPS, SOUND_MINE_BOOM); }

// Deals the damage, forgets the mine and starts the pause before the next one. That makes 1.88 + 3
// = 4.88 s from one mine being set off to the next detection.
void GameScene::landMineExplode(const engine::Rect& inner, const engine::Rect& outer, const engine::Armature* mine) {
    engine::log("battle: a mine blasts at (%.0f, %.0f)", inner.midX(), inner.midY());
    attackMonsterHandler(inner, outer, mineInfo.damage, false);
    std::erase_if(mines, [mine](const LandMine& m) { return m.armature.refersTo(mine); });
    scheduleOnce([this](float dt) { enableLandMine(dt); }, MINE_REARM_SECONDS, MINE_REARM_TIMER_KEY);
}

void GameScene::enableLandMine(float) {
    landMinePending = false;
    // With the last mine gone there is nothing left to detect, so the check timer stops.
    if (mines.empty()) unschedule(LAND_MINE_TIMER_KEY);
}

void GameScene::initDefences() {
    std::vector<DEFENSE_EQUIP_INFO> owned;
    AttackEquipPanel::initdefenseEquipInfo(runLoadout, owned);
    for (const DEFENSE_EQUIP_INFO& defence : owned) {
        if (defence.type != DEFENCE_MINE) continue;
        // The clamp keeps the table index valid whatever level is stored. The level picks the
        // mine's strength and also the number of mines: level 2 lays two, and a level above 3
        // would still lay three, one for each position.
        const int level = std::clamp(defence.level, 1, MINE_LV_CNT);
        mineInfo = MINE_INFO[static_cast<std::size_t>(level - 1)];
        for (int i = 0; i < level && i < static_cast<int>(MINE_POSITIONS.size()); ++i) {
            engine::Armature* mine = engine::Armature::create(MINE_ARMATURE_NAME);
            if (!mine) break;
            const engine::Vec2 at = MINE_POSITIONS[static_cast<std::size_t>(i)];
            mine->setPosition(at);
            addChild(mine, MINE_Z);
            mines.push_back({mine, at});
            // Each mine starts its idle movement 0.15 s after the one before, so they do not move
            // in step.
            mine->runAction(engine::SequenceAction::create({
                engine::DelayAction::create(MINE_IDLE_STAGGER * static_cast<float>(i)),
                engine::CallWithNodeAction::create([this](engine::Node* node) { landmineDelayAndPlayAnim(node); }),
            }));
        }
        engine::log("battle: %zu mines laid (level %d)", mines.size(), level);
    }
    if (!mines.empty()) schedule([this](float dt) { landMineDetect(dt); }, LAND_MINE_CHECK_SECONDS, LAND_MINE_TIMER_KEY);
    // The turret reads the same list of owned defences, so the loadout is evaluated once for both.
    initMissileTurret(owned);
}
