#include "host/common/autoplay.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/media/armature.h"
#include "engine/scene/director.h"
#include "engine/scene/menu.h"
#include "engine/scene/node_cast.h"
#include "engine/scene/notification_center.h"
#include "engine/scene/scene.h"
#include "engine/scene/touch.h"
#include "game/battle/battle_view.h"
#include "game/common/app_state.h"
#include "game/guns/clip.h"
#include "game/guns/gun.h"
#include "game/monsters/monster.h"
#include "host/common/autoplay_dialogs.h"
#include "host/common/autoplay_sight.h"

namespace host {
namespace {

constexpr int kAimFinger = 0;
constexpr int kTapFinger = 1;
// Coins are picked up only while no monster is nearer the car than this.
constexpr float kSafeCoinDistanceX = 520;
// A boss that can be hit (while it summons) is shot unless another monster is this near the car.
constexpr float kBossWindowThreatX = 330;


engine::TouchDispatcher& touches() { return engine::Director::instance().touchDispatcher(); }

engine::Vec2 middleOf(const engine::Rect& box) { return {box.midX(), box.midY()}; }

// The live monster on screen nearest the car, or null.
Monster* nearestMonster(const vk::BattleView& battle) {
    Monster* nearest = nullptr;
    float nearestX = std::numeric_limits<float>::max();
    for (const engine::RefPtr<Monster>& monster : battle.liveMonsters()) {
        if (!isAliveAndShown(*monster)) continue;
        const engine::Armature* armature = monster->armature.get();
        const float x = armature->positionX();
        if (x >= AppState::_ScreenSize.width || x >= nearestX) continue;
        nearest = monster.get();
        nearestX = x;
    }
    return nearest;
}

// What a player shoots at: the nearest monster, except that a boss that shows it can be hit draws the
// fire while nothing is close to the car, since those few seconds are the only way to beat it.
Monster* chosenTarget(const vk::BattleView& battle) {
    Monster* nearest = nearestMonster(battle);
    if (!nearest || nearest->armature->positionX() < kBossWindowThreatX) return nearest;
    for (const engine::RefPtr<Monster>& monster : battle.liveMonsters()) {
        if (!isAliveAndShown(*monster)) continue;
        const engine::Armature* armature = monster->armature.get();
        if (monsterInfo[static_cast<std::size_t>(monster->type)].isBoss && !monster->bossShielded &&
            armature->positionX() < AppState::_ScreenSize.width) {
            return monster.get();
        }
    }
    return nearest;
}

// A menu of the battle (the tutorial's skip button) lies under the point: a tap there would press it.
bool onMenu(const vk::BattleView& battle, engine::Vec2 at) {
    for (engine::Node* child : battle.layer().children()) {
        const auto* menu = engine::nodeCast<const engine::Menu>(child);
        if (menu && menu->isVisible() && menu->itemAt(at)) return true;
    }
    return false;
}

}  // namespace

void Autoplay::step() {
    if (result_.finished()) return;
    const bool wasFound = result_.found();
    const std::optional<vk::BattleView> battle = result_.watch();
    if (result_.finished()) {
        finish();
        return;
    }
    if (!battle) return;
    if (!wasFound) engine::log("autoplay: playing");
    if (battle->continueDialog()) {
        lift();
        dialogs::answerContinueOffer(*battle, takeContinue_);
        return;
    }
    if (battle->paused()) {
        lift();
        // Back from the background, the player taps resume; in the background nobody taps.
        if (engine::Director::instance().isAnimating()) dialogs::answerPauseDialog(*battle);
        return;
    }
    // One thing at a time: whatever else the player does, it looks back to the monsters afterwards.
    if (switchEmptyGun(*battle) || equipment_.step(*battle, [this] { lift(); }) || pickUpCoin(*battle)) {
        reflexes_.lookedAway();
        return;
    }
    aimAndFire(*battle);
}

void Autoplay::finish() {
    lift();
    engine::log("%s", resultLine().c_str());
}

std::string Autoplay::resultLine() const {
    char counts[64];
    std::snprintf(counts, sizeof counts, " items=%d drops=%d", equipment_.items(), equipment_.drops());
    return result_.line() + counts;
}

void Autoplay::aimAndFire(const vk::BattleView& battle) {
    Monster* target = chosenTarget(battle);
    if (!target) {
        lift();
        return;
    }
    // Until the player has turned to a new target, the finger stays where it was.
    if (!reflexes_.turnedTo(target, static_cast<double>(engine::Clock::instance().nowMicros()) * 1e-6)) return;
    const engine::Rect box = target->armature->boundingBox();
    engine::Vec2 aim = reflexes_.aimAt(middleOf(box));
    if (!fingerDown_) {
        press(aim);
        return;
    }
    if (aim.x != aim_.x || aim.y != aim_.y) {
        aim_ = aim;
        touches().touchesMoved({{kAimFinger, aim}});
    }
}

bool Autoplay::switchEmptyGun(const vk::BattleView& battle) {
    const auto active = static_cast<std::size_t>(battle.activeGunIndex());
    if (battle.gunButtons().size() < 2 || active >= battle.clips().size()) return false;
    if (battle.clips()[active]->getRemaining() > 0) return false;
    // The first other gun with bullets, or the shotgun, whose shells never run out; an empty shotgun
    // reloads shell by shell unless another gun has bullets.
    std::size_t next = 0;
    for (std::size_t k = 1; k < battle.gunButtons().size() && k < battle.clips().size(); ++k) {
        if (k != active && battle.clips()[k]->getTotal() > 0) {
            next = k;
            break;
        }
    }
    if (next == active) return false;
    Gun& button = *battle.gunButtons()[next];
    engine::log("autoplay: gun %zu is empty; taps gun %zu", active, next);
    lift();
    tapWithSecondFinger(button.convertToWorldSpace({button.contentSize().width / 2, button.contentSize().height / 2}));
    return true;
}

bool Autoplay::pickUpCoin(const vk::BattleView& battle) {
    if (const Monster* nearest = nearestMonster(battle);
        nearest && nearest->armature->positionX() < kSafeCoinDistanceX) {
        return false;
    }
    for (const vk::FieldCoin& coin : battle.coins()) {
        engine::Node* node = coin.node.get();
        if (!node || !node->parent()) continue;
        // One tap per coin: a coin that stays after its tap is not tapped again. Only a live record
        // counts: a new coin may be given the memory of a dead one.
        if (std::any_of(tappedCoins_.begin(), tappedCoins_.end(),
                        [node](const engine::WeakRef<engine::Node>& c) { return c.get() == node; })) {
            continue;
        }
        std::erase_if(tappedCoins_, [](const engine::WeakRef<engine::Node>& c) { return c.expired(); });
        tappedCoins_.emplace_back(node);
        lift();
        const engine::Vec2 at = node->parent()->convertToWorldSpace(middleOf(node->boundingBox()));
        if (onMenu(battle, at)) continue;
        touches().touchesBegan({{kAimFinger, at}});
        touches().touchesEnded({{kAimFinger, at}});
        return true;
    }
    return false;
}

void Autoplay::press(engine::Vec2 at) {
    aim_ = at;
    fingerDown_ = true;
    touches().touchesBegan({{kAimFinger, at}});
}

void Autoplay::lift() {
    if (!fingerDown_) return;
    fingerDown_ = false;
    touches().touchesEnded({{kAimFinger, aim_}});
}

void Autoplay::tapWithSecondFinger(engine::Vec2 at) {
    touches().touchesBegan({{kTapFinger, at}});
    touches().touchesEnded({{kTapFinger, at}});
}

}  // namespace host
