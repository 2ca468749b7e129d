// The view's getters read GameScene's state where it lives today; when a part takes some of it over,
// only these lines follow it.
#include "game/battle/battle_view.h"

#include "game/battle/game_scene.h"

namespace vk {

// The cast goes by the node's real type, so any node may be passed. A null node fails the cast and
// gives no view, which lets callers skip their own check.
std::optional<BattleView> BattleView::of(const engine::Node* node) {
    if (const auto* battle = dynamic_cast<const GameScene*>(node)) return BattleView(*battle);
    return std::nullopt;
}

// Tests the root, then its direct children in order, and stops at the first battle. A battle two
// levels down is not found.
std::optional<BattleView> BattleView::in(const engine::Node* root) {
    // of() copes with null by itself, but the loop below would dereference the root.
    if (!root) return std::nullopt;
    if (std::optional<BattleView> view = of(root)) return view;
    for (const engine::Node* child : root->children()) {
        if (std::optional<BattleView> view = of(child)) return view;
    }
    return std::nullopt;
}

// battle_ is a plain pointer taken from a reference: never null at the start, but dangling once
// the battle is destroyed. Make a new view rather than keep one across a scene change.
const engine::Node& BattleView::layer() const { return *battle_; }

GAME_MODE BattleView::mode() const { return battle_->mode; }
unsigned BattleView::sceneIndex() const { return battle_->sceneIndex(); }
unsigned BattleView::levelIndex() const { return battle_->levelIndex(); }
bool BattleView::ended() const { return battle_->runEnded(); }
bool BattleView::won() const { return battle_->runWon; }
bool BattleView::paused() const { return battle_->paused; }
engine::Node* BattleView::continueDialog() const { return battle_->continueDialog.get(); }
// Returned by value, so the caller keeps a snapshot that later play does not alter.
RunResult BattleView::result() const { return battle_->runResult(); }
int BattleView::score() const { return battle_->ledger().score(); }
int BattleView::kills() const { return battle_->ledger().kills(); }
int BattleView::goldEarned() const { return battle_->ledger().goldEarned(); }
int BattleView::carLifeLeft() const { return battle_->getCarLifeLeft(); }
float BattleView::carLifeFraction() const { return battle_->carLifeFraction(); }

const WaveScheduler& BattleView::waves() const { return battle_->waves(); }
// This is the battle's own list, not a copy, so it changes as monsters come and die. Copy it
// before doing anything that may kill a monster while walking it, as the battle's area effects do.
const std::vector<engine::RefPtr<Monster>>& BattleView::liveMonsters() const { return battle_->liveMonsters; }

HeroState BattleView::heroState() const { return battle_->shooter().heroState(); }
bool BattleView::fingerDown() const { return battle_->shooter().fingerDown(); }
bool BattleView::shootDisabled() const { return battle_->shooter().shootDisabled(); }
int BattleView::activeGunIndex() const { return battle_->shooter().activeGunIndex(); }
GUN_TYPE BattleView::activeGunType() const { return battle_->shooter().activeGunType(); }
int BattleView::hitDamage() const { return battle_->shooter().hitDamage(); }
std::size_t BattleView::projectilesInFlight() const { return battle_->shooter().shotsInFlight(); }
// The gun getters from here to droppedGuns reach through the shooter into its set of guns, and the
// lists come back by reference, so they follow later changes.
const std::vector<GUN_INFO>& BattleView::gunInfos() const { return battle_->shooter().guns().gunInfos; }
const std::vector<engine::RefPtr<Clip>>& BattleView::clips() const { return battle_->shooter().guns().clips; }
const std::vector<engine::RefPtr<Gun>>& BattleView::gunButtons() const { return battle_->shooter().guns().gunButtons; }
const Gun* BattleView::activeGunButton() const { return battle_->shooter().guns().activeGunButton; }
// Weak references do not keep a gun alive, so check each entry before using it.
const std::vector<engine::WeakRef<Gun>>& BattleView::droppedGuns() const { return battle_->shooter().guns().droppedGuns; }

// Holds only the coins still on the field. Collecting one moves it to the flying list, so between
// calls a coin is counted here or in flyingCoinCount, not in both.
const std::vector<FieldCoin>& BattleView::coins() const { return battle_->coins().lying(); }
std::size_t BattleView::flyingCoinCount() const { return battle_->coins().flyingCount(); }

bool BattleView::ironPlateFitted() const { return battle_->ironPlateFitted; }
// Removing a roadblock moves the later ones down one place, so an index is no lasting name for a
// roadblock. With three standing, taking away number 0 turns number 2 into number 1.
const std::vector<RoadblockRecord>& BattleView::roadblocks() const { return battle_->roadblocks; }
std::size_t BattleView::laidMineCount() const { return battle_->mines.size(); }
bool BattleView::landMinePending() const { return battle_->landMinePending; }
const engine::Armature* BattleView::missileTurret() const { return battle_->missileTurret.get(); }
const AttackEquipPanel* BattleView::equipPanel() const { return battle_->attackEquipPanel.get(); }

// The getters from here down hand out the battle's own pointers to what it shows. Expect null: the
// battle itself tests carArmature before playing a movement on it.
const engine::Node* BattleView::uiRoot() const { return battle_->uiRoot; }
const engine::Sprite* BattleView::background() const { return battle_->background; }
const engine::Node* BattleView::heroNode() const { return battle_->heroNode; }
const engine::Armature* BattleView::heroArmature() const { return battle_->heroArmature; }
const engine::Armature* BattleView::carArmature() const { return battle_->carArmature; }
const engine::LoadingBar* BattleView::bloodBar() const { return battle_->bloodBar; }
const engine::LabelAtlas* BattleView::lifeLabel() const { return battle_->lifeLabel; }
const engine::LabelAtlas* BattleView::scoreLabel() const { return battle_->scoreLabel; }
const engine::LabelAtlas* BattleView::clockLabel() const { return battle_->clockLabel; }
const engine::Sprite* BattleView::progressBar() const { return battle_->progressBar; }
// The battle's own name for the walker is progressIndicator.
const engine::Armature* BattleView::waveWalker() const { return battle_->progressIndicator; }
const engine::Sprite* BattleView::tipsSprite() const { return battle_->tipsSprite; }
int BattleView::tipsWave() const { return battle_->tipsWave; }
const engine::Armature* BattleView::guideFinger() const { return battle_->guideFinger; }

}  // namespace vk
