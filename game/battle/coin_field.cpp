/*
 * Takes each coin from its drop to the counter by way of two lists: lying_ for coins on the field
 * and flying_ for collected ones. A coin that finishes its jump sequence untouched is removed
 * unpaid. A touch or collectAll moves it to flying_, and the host is paid when it arrives.
 * takeFlying empties that list and returns its worth, so coins still in the air are not paid a
 * second time on arrival.
 */
#include "game/battle/coin_field.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/media/armature.h"
#include "engine/scene/actions/actions.h"
#include "game/battle/battle_constants.h"
#include "game/common/battle_z_order.h"
#include "game/common/sound_catalogue.h"
#include "game/common/utils.h"
#include "game/guns/drop_motion.h"

#include <algorithm>
#include <climits>

namespace vk {
namespace {

constexpr const char* COIN_ARMATURE_NAME = "Gold";
constexpr const char* COIN_MOVEMENT = "Animation1";
constexpr double COIN_DROP_CHANCE = 0.1;
// Collecting shows the coin's value a little above it.
constexpr float COIN_SCORE_RAISE = 40;

// Matches by node, since several coins may have the same value.
bool sameCoin(const FieldCoin& record, const engine::Node* coin) { return record.node.get() == coin; }

}  // namespace

void CoinField::drop(engine::Vec2 at, int value) {
    if (value < 0) {
        engine::log("coins: a coin worth %d is not dropped", value);
        return;
    }
    engine::Armature* coin = engine::Armature::create(COIN_ARMATURE_NAME);
    if (!coin) {
        engine::log("coins: no \"%s\" armature; a coin worth %d is not dropped", COIN_ARMATURE_NAME, value);
        return;
    }
    coin->setPosition(at);
    host_.coinLayer().addChild(coin, Z_ORDER_GAME_UI);
    lying_.push_back({coin, value});
    coin->play(COIN_MOVEMENT, 1);
    if (at.y > DROP_FALL_ABOVE_Y) {
        // Cuts x to a whole number, so a drop at 103.7 falls from 103.
        const engine::Vec2 from{static_cast<float>(static_cast<int>(at.x)), coin->positionY()};
        coin->runAction(getDrop2GroundAndJumpSeq(from, [this, coin] { jump(coin, coin->position()); }));
    } else {
        // At or below DROP_FALL_ABOVE_Y there is no fall, and the coin jumps where it is.
        jump(coin, at);
    }
}

void CoinField::dropMaybe(engine::Vec2 at, int value) {
    if (engine::Random::real() < COIN_DROP_CHANCE) drop(at, value);
}

void CoinField::jump(engine::Node* coin, engine::Vec2 at) {
    coin->runAction(getJumpSequence(at, [this, coin] { timedOut(coin); }));
}

bool CoinField::collectAt(engine::Vec2 at) {
    if (host_.runEnded()) return false;
    for (const FieldCoin& record : lying_) {
        engine::Node* coin = record.node.get();
        if (!coin || !Utils::isPointInRect(at, coin->boundingBox())) continue;
        // Copied out because record refers into lying_, which the erase below changes. For the
        // same reason the loop must return straight after it, so one touch takes one coin even
        // where several overlap.
        const int value = record.value;
        Utils::playEffect(SOUND_FOLDER_OTHERS, SOUND_GET_GOODS);
        host_.showCoinValue(coin->position() + engine::Vec2{0, COIN_SCORE_RAISE}, value);
        fly(coin, value);
        std::erase_if(lying_, [coin](const FieldCoin& r) { return sameCoin(r, coin); });
        return true;
    }
    return false;
}

void CoinField::fly(engine::Node* coin, int value) {
    // Ends the fall or jump, which would otherwise go on to timedOut and remove the coin in
    // mid-flight.
    coin->stopAllActions();
    // A coin that was fading out when it was caught arrives fully visible.
    coin->setOpacity(255);
    flying_.push_back({coin, value});
    // Without a counter the coin stays in place for the flight time and is still paid.
    const engine::Vec2 target = host_.coinCounterPosition().value_or(coin->position());
    coin->runAction(engine::SequenceAction::create({
        engine::MoveToAction::create(COIN_FLY_TIME, target),
        engine::CallAction::create([this, coin, value] { arrived(coin, value); }),
    }));
}

void CoinField::arrived(engine::Node* coin, int value) {
    Utils::playEffect(SOUND_FOLDER_GENERAL, SOUND_MONEY);
    const auto flying = std::find_if(flying_.begin(), flying_.end(), [coin](const FieldCoin& r) { return sameCoin(r, coin); });
    // Absent when the settlement has already counted it.
    if (flying != flying_.end()) {
        flying_.erase(flying);
        host_.coinArrived(value);
    }
    Utils::myRemoveFromParentAndCleanup(coin);
}

void CoinField::timedOut(engine::Node* coin) {
    std::erase_if(lying_, [coin](const FieldCoin& r) { return sameCoin(r, coin); });
    Utils::myRemoveFromParentAndCleanup(coin);
}

// A takeFlying straight after this counts these coins too, as fly lists them at once.
void CoinField::collectAll() {
    const std::vector<FieldCoin> lying = std::move(lying_);
    lying_.clear();
    for (const FieldCoin& record : lying) {
        if (engine::Node* coin = record.node.get()) fly(coin, record.value);
    }
}

int CoinField::takeFlying() {
    // Summed in a wider type and then capped: two coins of 2000000000 give 2147483647 instead of
    // overflowing.
    long long total = 0;
    for (const FieldCoin& coin : flying_) total += coin.value;
    flying_.clear();
    return static_cast<int>(std::min<long long>(total, INT_MAX));
}

}  // namespace vk
