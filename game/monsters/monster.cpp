/*
 * Creates a monster with its armatures, answers where its effects belong, and stops or removes it.
 * The body and the optional death armature are children of the battle layer, while this node
 * carries the timers and the state, so taking a monster down means removing the armatures as well
 * as the node. init() must have succeeded before the position and stop methods are called, because
 * they use the armature without a check. Stopping comes in steps: stopAttack() halts movement and
 * attacks, pauseMonster() also halts the remaining effects, and disappear() takes the monster off
 * the field.
 */
#include "game/monsters/monster.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/media/armature.h"
#include "game/common/app_state.h"
#include "game/common/battle_z_order.h"
#include "game/common/utils.h"
#include "game/equipment/battle_services.h"
#include "game/monsters/monster_armature.h"
#include "game/monsters/monster_constants.h"

#include <algorithm>

namespace {

// Lane index of flying monsters and of ground monsters on no known lane.
constexpr int OTHER_LANE_INDEX = 5;
// Bosses get this index directly, as their height is set by BOSS_Y and not looked up among the
// lanes.
constexpr int BOSS_LANE_INDEX = 2;
constexpr float MONKEY_SCALE = 0.8f;
// The death armature waits off screen until it plays.
constexpr float DEATH_ARMATURE_OFFSET_X = 10;

// Needs an exact match with a lane height; a value even one pixel off counts as no known lane.
int laneIndexOf(int y) {
    const auto found = std::find(MONSTER_Y_ARRAY.begin(), MONSTER_Y_ARRAY.end(), y);
    return found == MONSTER_Y_ARRAY.end() ? OTHER_LANE_INDEX : static_cast<int>(found - MONSTER_Y_ARRAY.begin());
}

bool isWildBoar(MONSTER_TYPE kind) { return kind == MONSTER_WILD_BOAR || kind == MONSTER_WILD_BOAR_2; }

}  // namespace

// Passes x = -1, which init() takes as a request to start beyond the right edge.
Monster* Monster::create(vk::BattleServices* scene, MONSTER_TYPE type, int y) { return create(scene, type, -1, y); }

Monster* Monster::create(vk::BattleServices* scene, MONSTER_TYPE type, int x, int y) {
    // Checked before construction because init() uses the kind as an index into monsterInfo.
    if (!isMonsterType(type)) {
        engine::log("Monster::create: no monster kind %d (kinds are 0 to %d); none is created", type,
                    MONSTER_TYPE_COUNT - 1);
        return nullptr;
    }
    if (!scene) {
        engine::log("Monster::create: kind %d needs a battle scene; none is created", type);
        return nullptr;
    }
    return engine::createObject<Monster>(scene, type, x, y);
}

Monster::Monster(vk::BattleServices* scene, MONSTER_TYPE type, int x, int y)
    : type(type),
      boarAttackKind(-1),
      battle_(scene),
      battleLayer_(scene ? scene->battleLayer() : nullptr),
      startX_(x),
      startY_(y) {}

bool Monster::init() {
    if (!Node::init()) return false;
    vk::BattleServices* layer = battle();
    const MONSTER_INFO& info = monsterInfo[static_cast<std::size_t>(type)];

    std::string armatureName = info.armatureName ? info.armatureName : "";
    // The low random bit picks the black armature for about half of the snakes; the kind and its
    // table values stay the same.
    if (type == MONSTER_SNAKE && (engine::Random::draw() & 1) == 0) armatureName = BLACK_SNAKE_ARMATURE_NAME;
    armature = vk::createMonsterArmature(armatureName, type);
    if (!armature) return false;
    if (type == MONSTER_MONKEY) armature->setScale(MONKEY_SCALE);

    int y = startY_;
    int laneIndex = 0;
    // Flying monsters and bosses ignore the requested y. A flyer gets a random height with both
    // bounds included, which is why 1 is added to the span.
    if (info.isFlying) {
        y = vk::FLY_MIN_Y + engine::Random::below(vk::FLY_MAX_Y - vk::FLY_MIN_Y + 1);
        laneIndex = OTHER_LANE_INDEX;
    } else if (info.isBoss) {
        y = BOSS_Y;
        laneIndex = BOSS_LANE_INDEX;
    } else {
        laneIndex = laneIndexOf(y);
    }
    const float screenWidth = AppState::_ScreenSize.width;
    int x = startX_;
    // Half the body's width is added to the screen width: on a screen 1024 wide, a body 100 wide
    // starts at x 1074.
    if (x == -1) x = static_cast<int>(screenWidth + armature->contentSize().width / 2);

    zOrder_ = Z_ORDER_GAME_MONSTER_MIN + laneIndex;
    armature->setPosition(static_cast<float>(x), static_cast<float>(y));
    armature->setVisible(false);
    layer->battleLayer()->addChild(armature.get(), zOrder_);

    // A body without an "attack" movement is accepted and leaves attackInterval as it was.
    if (const engine::MovementData* attack = armature->movementData("attack")) {
        attackInterval = Utils::getStudioMovementLength(attack->frameCount, attack->speedScale());
    }

    life = info.life;
    if (info.deathArmatureName) {
        deathArmature = vk::createMonsterArmature(info.deathArmatureName, type);
        // A death armature that cannot be built does not fail init(), so `deathArmature` may be
        // null even for a kind that names one.
        if (deathArmature) {
            deathArmature->setVisible(false);
            deathArmature->setPosition(screenWidth + DEATH_ARMATURE_OFFSET_X, 0);
            layer->battleLayer()->addChild(deathArmature.get(), zOrder_ + 1);
        }
    }
    return true;
}

// The armatures hang on the battle layer, so cleaning up this node does not reach them; without
// these calls they would stay on the field.
void Monster::cleanup() {
    Node::cleanup();
    removeArmature(deathArmature);
    removeArmature(armature);
}

// Clears the callback so that no animation event reaches a monster that is going away. The
// reference itself is kept, so the same armature can pass through here twice, first from
// disappear() and then from cleanup().
void Monster::removeArmature(engine::RefPtr<engine::Armature>& node) {
    if (!node) return;
    node->stopAllActions();
    node->stopAnimation();
    node->setMovementEventCallback(nullptr);
    node->removeFromParent();
}

float Monster::getWalk2EndTime(int distance) const { return vk::walkTimeFor(type, distance); }

engine::Vec2 Monster::getPosition() const { return armature->position(); }

// For a wild boar in mid-attack the place is the centre of one bone's box. If that box is empty,
// the armature's own position is used, as for the other monsters.
engine::Vec2 Monster::getStartPos() const {
    if (isWildBoar(type) && boarAttacking) {
        const engine::Rect body = armature->boneBoxInParent("Layer3");
        if (body.size.width > 0 || body.size.height > 0) return {body.midX(), body.midY()};
    }
    return armature->position();
}

engine::Vec2 Monster::getScorePosition() const {
    return getStartPos() + monsterPosInfo[static_cast<std::size_t>(type)].scoreOffset;
}

engine::Vec2 Monster::getDoublePosition() const { return getScorePosition() + engine::Vec2{0, 60}; }

engine::Vec2 Monster::getDeathPosition() const {
    if (isWildBoar(type) && diedAttacking) {
        // Attack kinds count from 1 and the offsets from 0, so kind 3 reads entry 2. The initial
        // -1 fails this test and falls through to the ordinary death position.
        if (boarAttackKind >= 1 && boarAttackKind <= static_cast<int>(WILDBOAR_DEATH_Y_OFFSET.size())) {
            const int lift = WILDBOAR_DEATH_Y_OFFSET[static_cast<std::size_t>(boarAttackKind - 1)];
            return {static_cast<float>(MONSTER_MIN_X), armature->positionY() + static_cast<float>(lift)};
        }
        engine::log("monster: kind %d: wild boar attack kind %d is not 1 to 4; it lies where it stands", type,
                    boarAttackKind);
    }
    return getStartPos() + monsterPosInfo[static_cast<std::size_t>(type)].deathOffset;
}

engine::Vec2 Monster::getbulletPosition() const {
    return armature->position() + monsterPosInfo[static_cast<std::size_t>(type)].bulletOffset;
}

// Leaves the armature where it is, without movement or animation. The eagle is excluded from the
// flying timer, so that timer is not touched for it here.
void Monster::stopAttack() {
    armature->stopAllActions();
    armature->stopAnimation();
    const MONSTER_INFO& info = monsterInfo[static_cast<std::size_t>(type)];
    if (info.isFlying && type != MONSTER_EAGLE) unschedule(vk::MONSTER_FLY_ATTACK_TIMER);
    if (info.isBoss) unschedule(vk::MONSTER_SUMMON_TIMER);
    stopAttackTimers();
}

// Goes further than stopAttack() by also ending the howl, fence, thaw and burn timers of this
// monster. Bullets already in the air are handled by pauseMonsterFlyBullets().
void Monster::pauseMonster() {
    stopAttack();
    if (type == MONSTER_WOLF || type == MONSTER_TEACH_WOLF) unschedule(vk::MONSTER_HOWL_TIMER);
    unschedule(vk::MONSTER_FENCE_TIMER);
    // A frozen field stays frozen: no thaw sets an iced monster walking, no flame keeps hurting.
    unschedule(vk::MONSTER_THAW_TIMER);
    unschedule(vk::MONSTER_BURN_TIMER);
}

void Monster::pauseMonsterFlyBullets() {
    // The list holds weak references, so a bullet that is already gone yields null and is skipped.
    for (const engine::WeakRef<engine::Node>& bullet : flyBullets) {
        if (engine::Node* node = bullet.get()) node->stopAllActions();
    }
}

// stopAttack() comes first because it works on the armature, and removeFromParent() last because
// it may release this object.
void Monster::disappear() {
    stopAttack();
    removeFlyBullets();
    stopFire();
    removeArmature(deathArmature);
    removeArmature(armature);
    removeFromParent();
}
