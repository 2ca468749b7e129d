// BattleView: a battle as those outside it may see it: the tests, the benchmarks, the hosts' autoplay
// and result line, the fuzzers. Const getters only: a reader changes a battle the way a player does
// (touches, keys, time going by) or through the interface of the part it drives, never by writing its
// state, so the battle's parts can keep their state where they like. A view is cheap: make one when
// needed from the battle, or find the battle on a scene; it does not keep the battle alive.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/scene/ref.h"
#include "game/battle/battle_states.h"
#include "game/battle/field_coin.h"
#include "game/battle/run_result.h"
#include "game/battle/wave_scheduler.h"
#include "game/common/game_mode.h"
#include "game/common/gun_constants.h"
#include "game/common/monster_type.h"
#include "game/equipment/roadblock_record.h"

namespace engine {
class Armature;
class LabelAtlas;
class LoadingBar;
class Node;
class Sprite;
}  // namespace engine

class AttackEquipPanel;
class BonusMonster;
class Clip;
class GameScene;
class Gun;
class Monster;
struct GUN_INFO;

namespace vk {

class BattleView {
public:
    explicit BattleView(const GameScene& battle) : battle_(&battle) {}

    // The node is a battle's layer: its view; otherwise none.
    static std::optional<BattleView> of(const engine::Node* node);
    // The battle a scene runs: the root itself or one of its children (a battle's layer is always its
    // scene's child), or none. Hosts ask it every frame, so it does not walk the whole tree.
    static std::optional<BattleView> in(const engine::Node* root);

    // The battle's layer, for finding what it shows (dialogs, menus, numbers) as a player sees them.
    const engine::Node& layer() const;

    // --- The run ---
    GAME_MODE mode() const;
    // The run being played: the chapter (or endless tier) and level, from 0.
    unsigned sceneIndex() const;
    unsigned levelIndex() const;
    bool ended() const;
    bool won() const;                // the verdict of an ended run
    bool paused() const;             // the pause dialog is open
    // The continue offer while it is open: a dialog the player answers by touching it.
    engine::Node* continueDialog() const;
    RunResult result() const;
    int score() const;
    int kills() const;
    int goldEarned() const;          // paid into the profile when the run ended
    int carLifeLeft() const;
    float carLifeFraction() const;

    // --- Waves and monsters ---
    const WaveScheduler& waves() const;
    const std::vector<engine::RefPtr<Monster>>& liveMonsters() const;

    // --- The hero and his guns ---
    HeroState heroState() const;
    bool fingerDown() const;
    bool shootDisabled() const;
    int activeGunIndex() const;
    GUN_TYPE activeGunType() const;
    int hitDamage() const;
    std::size_t projectilesInFlight() const;
    const std::vector<GUN_INFO>& gunInfos() const;
    const std::vector<engine::RefPtr<Clip>>& clips() const;
    const std::vector<engine::RefPtr<Gun>>& gunButtons() const;
    const Gun* activeGunButton() const;
    const std::vector<engine::WeakRef<Gun>>& droppedGuns() const;

    // --- Coins ---
    const std::vector<FieldCoin>& coins() const;
    // Collected, on their way to the counter.
    std::size_t flyingCoinCount() const;

    // --- The car, its defences and the props ---
    bool ironPlateFitted() const;
    const std::vector<RoadblockRecord>& roadblocks() const;
    std::size_t laidMineCount() const;
    bool landMinePending() const;
    const engine::Armature* missileTurret() const;
    const AttackEquipPanel* equipPanel() const;

    // --- What it shows ---
    const engine::Node* uiRoot() const;
    const engine::Sprite* background() const;
    const engine::Node* heroNode() const;
    const engine::Armature* heroArmature() const;
    const engine::Armature* carArmature() const;
    const engine::LoadingBar* bloodBar() const;
    const engine::LabelAtlas* lifeLabel() const;
    const engine::LabelAtlas* scoreLabel() const;
    const engine::LabelAtlas* clockLabel() const;
    const engine::Sprite* progressBar() const;
    const engine::Armature* waveWalker() const;  // walks along progressBar as the waves go
    const engine::Sprite* tipsSprite() const;
    int tipsWave() const;            // the wave whose tip was shown last
    const engine::Armature* guideFinger() const;

private:
    const GameScene* battle_;
};

}  // namespace vk
