/*
 * Runs one bonus target from its arrival to its removal. init() builds the armature, puts it on
 * the battle layer and starts the behaviour of its kind; after that, animation events and action
 * callbacks drive it. A hit or an impact sets `dying`, which shuts out further hits while the die
 * animation plays, and both that path and an undisturbed exit end in removeFromScene(). The
 * armature is a child of the battle layer and not of this node, so the two are taken down
 * separately, and the callbacks hold weak references because either may go first.
 */
#include "game/monsters/bonus_monster.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/media/armature.h"
#include "engine/scene/actions/actions.h"
#include "engine/scene/director.h"
#include "game/common/battle_z_order.h"
#include "game/common/sound_catalogue.h"
#include "game/common/utils.h"
#include "game/equipment/attack_equip_panel.h"
#include "game/equipment/battle_services.h"
#include "game/monsters/monster_damage.h"

#include <string>

namespace {
// Shared by the arc and the spin, so the callback queued after the spin runs as the rock reaches
// the car.
constexpr float ROCK_FLIGHT_SECONDS = 1.5f;
constexpr float ROCK_TURN_DEGREES = 720;
constexpr int ROUTE_STEPS = 12;
constexpr float ROUTE_START_X = 1024;
// Gives 95, the height from which the first step is computed; the box itself is placed at a random
// height by startBox().
constexpr float ROUTE_START_Y = 90 * 0.5f + 50;
constexpr float ROUTE_EXIT_X = 1200;

// Seconds for one step of the box: 0.3, 0.4 or 0.5. The cast comes before the division, which
// would otherwise truncate to 0.
float stepSeconds() { return static_cast<float>(3 + engine::Random::below(3)) / 10; }

}  // namespace

BonusMonster* BonusMonster::create(vk::BattleServices* scene, BM_TYPE kind) {
    return engine::createObject<BonusMonster>(scene, kind);
}

BonusMonster::BonusMonster(vk::BattleServices* scene, BM_TYPE kind) : kind(kind), scene(scene) {}

bool BonusMonster::init() {
    // The range check has to precede the lookup below, since `kind` indexes the name array
    // directly.
    if (!scene || kind < BM_SPIDER || kind > BM_BOX) return false;
    engine::Armature* body = engine::Armature::create(BONUS_MONSTER_NAME[static_cast<std::size_t>(kind)]);
    if (!body) return false;
    armature = body;
    scene->battleLayer()->addChild(body, Z_ORDER_GAME_BONUS_MONSTER);
    switch (kind) {
        case BM_SPIDER: startSpider(); break;
        case BM_ROCK: startRock(); break;
        default: startBox(); break;
    }
    engine::log("bonus: kind %d comes at (%.0f, %.0f)", kind, body->positionX(), body->positionY());
    return true;
}

void BonusMonster::startSpider() {
    engine::Armature* body = armature.get();
    body->setAnchorPoint({0.5f, 0});
    const int x = 500 + engine::Random::below(450);
    const int y = 450 + engine::Random::below(150);
    body->setPosition(static_cast<float>(x), static_cast<float>(y));
    // The completed walk is the spider's exit. beHit() later puts its own callback in place of
    // this one, so a spider that is shot leaves through its die animation instead.
    body->setMovementEventCallback(
        [self = engine::WeakRef<BonusMonster>(this)](engine::Armature*, engine::MovementEventType event, const std::string&) {
            BonusMonster* spider = self.get();
            if (spider && !spider->dying && event == engine::MovementEventType::Complete) spider->removeFromScene();
        });
    if (!body->play("walk", 0)) removeFromScene();
}

void BonusMonster::startRock() {
    engine::Armature* body = armature.get();
    Utils::playEffect(SOUND_FOLDER_GENERAL, SOUND_THROW);
    const engine::Vec2 from{engine::Director::instance().visibleSize().width,
                            static_cast<float>(250 + engine::Random::below(251))};
    body->setPosition(from);
    body->play("walk", 1);
    // The arc and the spin run side by side on the same body. Shooting the rock stops both, and
    // the pending rockHitHero() call goes with them, so a rock shot down in flight does no damage.
    body->runAction(Utils::createParabolaAction(from, vk::CAR_POS, body->contentSize().height, ROCK_FLIGHT_SECONDS));
    body->runAction(engine::SequenceAction::create({
        engine::RotateByAction::create(ROCK_FLIGHT_SECONDS, ROCK_TURN_DEGREES),
        engine::CallAction::create([self = engine::WeakRef<BonusMonster>(this)] {
            if (BonusMonster* rock = self.get()) rock->rockHitHero();
        }),
    }));
}

void BonusMonster::startBox() {
    engine::Armature* body = armature.get();
    body->setAnchorPoint({0.5f, 0});
    body->setPosition(ROUTE_START_X, static_cast<float>(80 + engine::Random::below(91)));
    body->play("walk", 1);
    Utils::playEffect(SOUND_FOLDER_MONSTERS, SOUND_BONUS_BOX);
    genRandomRoute();
}

// Damage is dealt before beHit(), which may remove this object at once. The battle hears of the
// rock here, at the moment of impact, and again from removeFromScene() when the die animation is
// over.
void BonusMonster::rockHitHero() {
    if (dying) return;
    Utils::playEffect(SOUND_FOLDER_MONSTERS, SOUND_DIE_ROCK);
    rockAttack();
    scene->bonusMonsterGone(this);
    beHit(true);
}

void BonusMonster::rockAttack() {
    engine::log("bonus: the rock hits the car for %d", BONUS_ROCK_DAMAGE);
    scene->hurtCar(BONUS_ROCK_DAMAGE);
}

// Draws the entire route up front as one action sequence. `at` is the previous step's target and
// not the armature's real position, so the first move also slides the box from its random height
// onto the route.
void BonusMonster::genRandomRoute() {
    std::array<MOVE_DIRECTION_TYPE, ROUTE_STEPS> directions{};
    // The two low bits give 0 to 3, one for each direction. Three of the four values go left, so
    // the box tends to drift that way.
    for (MOVE_DIRECTION_TYPE& d : directions) d = static_cast<MOVE_DIRECTION_TYPE>(engine::Random::draw() & 3);
    std::vector<engine::FiniteTimeAction*> steps;
    engine::Vec2 at{ROUTE_START_X, ROUTE_START_Y};
    for (MOVE_DIRECTION_TYPE d : directions) {
        const int x = randomRouteHandler_X(d, at);
        const int y = randomRouteHandler_Y(d, at);
        at = {static_cast<float>(x), static_cast<float>(y)};
        steps.push_back(engine::MoveToAction::create(stepSeconds(), at));
    }
    // The last step keeps the height reached and runs out to x 1200, beyond the 1024 limit of the
    // random steps; the callback after it removes the box without a reward.
    steps.push_back(engine::MoveToAction::create(stepSeconds(), {ROUTE_EXIT_X, at.y}));
    steps.push_back(engine::CallAction::create([self = engine::WeakRef<BonusMonster>(this)] {
        if (BonusMonster* box = self.get()) box->removeFromScene();
    }));
    armature->runAction(engine::SequenceAction::create(steps));
}

// A step covers 150 to 299 pixels. One that would pass 1024 on the right lands at 550 to 699
// instead, and one that would reach 399 or less on the left lands at 725 to 874. From x 900 going
// right with a = 20, 1070 is too far, so the result is 570; from x 500 going left with a = 50, 300
// is too low, so the result is 824.
int BonusMonster::randomRouteHandler_X(MOVE_DIRECTION_TYPE direction, engine::Vec2 from) {
    const int a = engine::Random::below(150);
    const int x = static_cast<int>(from.x);
    if (direction == MOVE_RIGHT) {
        const int right = x + a + 150;
        return right > 1024 ? a + 550 : right;
    }
    const int left = x - (a + 150);
    return left <= 399 ? 874 - a : left;
}

// Moves 50 to 99 pixels up or down and keeps the route between 50 and 180. From 95 going down with
// b = 10, 35 is too low and becomes 120; going up with b = 40, 185 is too high and becomes 140.
// Plain left and right steps keep the height.
int BonusMonster::randomRouteHandler_Y(MOVE_DIRECTION_TYPE direction, engine::Vec2 from) {
    const int b = engine::Random::below(50);
    const int y = static_cast<int>(from.y);
    if (direction == MOVE_LEFT_DOWN) {
        const int down = y - (b + 50);
        return down <= 49 ? 130 - b : down;
    }
    if (direction == MOVE_LEFT_UP) {
        const int up = y + b + 50;
        return up > 180 ? b + 100 : up;
    }
    return y;
}

bool BonusMonster::isHittable() const { return armature && !dying; }

engine::Rect BonusMonster::hitBox() const {
    engine::Rect box = armature ? armature->boundingBox() : engine::Rect{};
    box.size.height = BONUS_MONSTER_HIT_HEIGHT;
    return box;
}

// Takes effect once: `dying` is set before anything else happens, so a second hit during the die
// animation neither drops another reward nor restarts it.
void BonusMonster::beHit(bool noReward) {
    engine::Armature* body = armature.get();
    if (!body || dying) return;
    dying = true;
    if (kind == BM_SPIDER) Utils::playEffect(SOUND_FOLDER_MONSTERS, SOUND_DIE_SPIDER);
    // Ends the flight or the route together with its queued callback, which would otherwise hurt
    // the car or remove the box in the middle of the die animation.
    body->stopAllActions();
    engine::log("bonus: kind %d is %s at (%.0f, %.0f)", kind, noReward ? "gone" : "shot", body->positionX(),
                body->positionY());
    if (!noReward) {
        AttackEquipPanel::dropEquip4BonusMonster(body->position(), Z_ORDER_GAME_BONUS_MONSTER, *scene,
                                                 scene->runMode() == GAME_MODE_ENDLESS);
    }
    body->setMovementEventCallback(
        [self = engine::WeakRef<BonusMonster>(this)](engine::Armature* played, engine::MovementEventType event,
                                                     const std::string& movement) {
            if (BonusMonster* monster = self.get()) monster->dieAnimationEvent(played, event, movement);
        });
    // If the animation cannot start, no completion event will follow, so the monster has to be
    // removed here.
    if (!body->play("die", 0)) removeFromScene();
}

void BonusMonster::dieAnimationEvent(engine::Armature*, engine::MovementEventType event, const std::string&) {
    if (event == engine::MovementEventType::Complete) removeFromScene();
}

// The battle is told first, while this object and its armature still exist. Removing the node
// itself comes last because that may release the object; nothing may touch its members afterwards.
void BonusMonster::removeFromScene() {
    scene->bonusMonsterGone(this);
    if (engine::Armature* body = armature.get()) Utils::myRemoveFromParentAndCleanup(body);
    armature = nullptr;
    Utils::myRemoveFromParentAndCleanup(this);
}
