// How each kind comes onto the field and moves toward the car: the ground walk (with roadblocks and
// the wolves' howl), the flying wander, the eagle's two-leg flight, the monkey's jump, the boss's walk
// to the middle and the summoned minion's rise.
#include "game/monsters/monster.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/media/armature.h"
#include "engine/scene/actions/actions.h"
#include "game/common/app_state.h"
#include "game/common/sound_catalogue.h"
#include "game/common/utils.h"
#include "game/equipment/battle_services.h"
#include "game/monsters/monster_callbacks.h"
#include "game/monsters/monster_constants.h"

namespace {

// Wild boars charge from further out and stop short of the car.
constexpr int WILD_BOAR_STOP_X = 460;
// A ground monster stops this far right of the roadblock it attacks.
constexpr int ROADBLOCK_STOP_OFFSET = 60;
// Together with the span this gives a wait of 7 to 12 s; a random 0.4 means 7 + 5 * 0.4 = 9 s.
constexpr float HOWL_MIN_DELAY = 7;
constexpr float HOWL_DELAY_SPAN = 5;

// Keeps flying destinations away from the right edge: on a screen 1024 wide the largest x is 799.
constexpr float FLY_RIGHT_MARGIN = 225;
// A flying destination that keeps being rejected (only on an absurdly narrow screen) gives up after
// this many candidates.
constexpr int FLY_MAX_CANDIDATES = 1000;
constexpr float FIRE_AND_ICE_DRAGON_ATTACK_SECONDS = 8;
constexpr float FLYING_ATTACK_SECONDS = 6;

constexpr int EAGLE_END_MIN = 360;
constexpr int MONKEY_MIN_X = 570;
constexpr float MONKEY_RIGHT_MARGIN = 100;
constexpr int BOSS_STOP_X = 512;
// Bosses never summon from beyond this x.
constexpr float BOSS_SUMMON_MAX_X = 1000;
constexpr float DRYAD_SUMMON_SECONDS = 15;
constexpr float BOSS_SUMMON_SECONDS = 10;
// About half of 255, so a shielded boss looks half transparent.
constexpr std::uint8_t BOSS_SHIELDED_OPACITY = 127;

bool isWolf(MONSTER_TYPE kind) { return kind == MONSTER_WOLF || kind == MONSTER_TEACH_WOLF; }
bool isWildBoar(MONSTER_TYPE kind) { return kind == MONSTER_WILD_BOAR || kind == MONSTER_WILD_BOAR_2; }
bool isSummonedMinion(MONSTER_TYPE kind) {
    return kind == MONSTER_DRYAD_MINION || kind == MONSTER_ROCK_MINION || kind == MONSTER_ZOMBIE_MINION;
}
const MONSTER_INFO& infoOf(MONSTER_TYPE kind) { return monsterInfo[static_cast<std::size_t>(kind)]; }
float screenWidth() { return AppState::_ScreenSize.width; }
// Where a ground monster stands to attack the sign.
int roadblockStopX(const engine::Node& sign) { return static_cast<int>(sign.positionX() + ROADBLOCK_STOP_OFFSET); }

}  // namespace

// Besides the first entrance, this plans the way again after a howl, after a roadblock is gone and
// after a minion has risen, so the ground branch has to work from wherever the monster stands.
void Monster::enter() {
    const MONSTER_INFO& info = infoOf(type);
    if (type == MONSTER_MONKEY) {
        monkeyEnter();
    } else if (type == MONSTER_EAGLE) {
        eagleEnter();
    } else if (info.isFlying) {
        flyMonsterEnter();
    } else if (info.isBoss) {
        bossMonsterEnter();
    } else {
        // Cleared first so that, after roadblockHandler(), the flag tells whether that call really
        // took over the walk.
        blockedByRoadblock = false;
        roadblockIndex = roadblockAhead();
        if (roadblockIndex >= 0) {
            roadblockHandler(roadblockIndex);
            if (blockedByRoadblock) return;
            // Already past that roadblock: walk on to the car instead of standing still.
            roadblockIndex = -1;
        }
        otherMonsterEnter();
    }
}

// Returns the index of the rightmost sign whose stop point is not yet passed, or -1. With signs at
// x 400 and 600 the stop points are 460 and 660: a monster at 700 gets the sign at 600, one at 650
// has passed that stop and gets the one at 400.
int Monster::roadblockAhead() const {
    vk::BattleServices* layer = battle();
    if (!layer) return -1;
    // The nearest sign whose stop point the monster has not passed: one it already stands in is behind it.
    const float monsterX = armature->positionX();
    float bestX = 0;
    int best = -1;
    for (std::size_t i = 0; i < layer->roadblockList().size(); ++i) {
        const engine::Node* node = layer->roadblockList()[i].node.get();
        if (!node) continue;
        const float x = node->positionX();
        // Because of >=, the later entry wins when two signs share the same x; signs at x 0 or
        // less are ignored.
        if (monsterX >= static_cast<float>(roadblockStopX(*node)) && x >= bestX && x > 0) {
            bestX = x;
            best = static_cast<int>(i);
        }
    }
    return best;
}

// The callers pass loop 1 for "walk", which goes on until something replaces it.
void Monster::showAndPlay(const char* movement, int loop) {
    armature->setVisible(true);
    armature->play(movement, loop);
}

// A given stopX, the roadblock's, wins over the kind's own stop. The walk ends in
// monsterAttackCB(), so reaching the stop is what starts the attack.
void Monster::otherMonsterEnter(std::optional<int> stopX) {
    showAndPlay("walk", 1);
    const int stop = stopX ? *stopX : isWildBoar(type) ? WILD_BOAR_STOP_X : MONSTER_MIN_X;
    const int x = static_cast<int>(armature->positionX());
    const int y = static_cast<int>(armature->positionY());
    // The time comes from the distance still to go, so a walk planned again halfway does not take
    // the full time: a boar at 860 has 860 - 460 = 400 left.
    auto* walk = engine::SequenceAction::create({
        engine::MoveToAction::create(getWalk2EndTime(x - stop), {static_cast<float>(stop), static_cast<float>(y)}),
        engine::CallAction::create(vk::monsterCall(this, &Monster::monsterAttackCB)),
    });
    // The tag lets the howl end the walk alone while other actions on the armature run on.
    walk->setTag(MONSTER_WALK_ACTION_TAG);
    armature->runAction(walk);
    if (isWolf(type) && !howled) startHowlTimer();
}

void Monster::startHowlTimer() {
    // Re-planning the walk (a roadblock, a thaw) keeps the howl already due.
    if (isScheduled(vk::MONSTER_HOWL_TIMER)) return;
    const float delay = HOWL_MIN_DELAY + HOWL_DELAY_SPAN * static_cast<float>(engine::Random::real());
    scheduleOnce([this](float dt) { wolfHowlHandler(dt); }, delay, vk::MONSTER_HOWL_TIMER);
}

// Interrupts the walk for the howl; howlEndEvent() then calls enter(), which plans the rest of the
// way from the wolf's present place.
void Monster::wolfHowlHandler(float) {
    if (state == MonsterState::dead) return;
    // A frozen wolf cannot howl now, so the howl is noted as due and howled stays false.
    if (frozen) {
        howlDue = true;
        return;
    }
    // Must be set before enter() runs again, or otherMonsterEnter() would start another howl
    // timer.
    howled = true;
    Utils::playEffect(SOUND_FOLDER_MONSTERS, SOUND_WOLF_HOWL);
    armature->stopActionByTag(MONSTER_WALK_ACTION_TAG);
    armature->setMovementEventCallback(vk::monsterEvent(this, &Monster::howlEndEvent));
    // If the movement does not start, no Complete event will come, so the walk is resumed right
    // here.
    if (!armature->play("howl", 0)) enter();
}

// The callback stays on the armature after the howl and also hears of other movements, hence the
// check of the name.
void Monster::howlEndEvent(engine::Armature*, engine::MovementEventType event, const std::string& movement) {
    if (event == engine::MovementEventType::Complete && movement == "howl") enter();
}

// Sends a ground monster to the stop point of the given sign. Each early return leaves
// blockedByRoadblock as it was, and enter() relies on that to see that the monster should walk on
// to the car.
void Monster::roadblockHandler(int index) {
    const MONSTER_INFO& info = infoOf(type);
    // A frozen monster finds the sign when it thaws and plans its way again.
    if (type == MONSTER_MONKEY || state == MonsterState::dead || frozen || info.isFlying || info.isBoss) return;
    vk::BattleServices* layer = battle();
    if (!layer || index < 0 || index >= static_cast<int>(layer->roadblockList().size())) {
        engine::log("monster: kind %d: no roadblock %d to stop at; it walks on", type, index);
        return;
    }
    const engine::Node* node = layer->roadblockList()[static_cast<std::size_t>(index)].node.get();
    if (!node) return;
    const int stopX = roadblockStopX(*node);
    // Past the stop point the monster would have to walk backwards, so the sign is ignored.
    if (armature->positionX() < static_cast<float>(stopX)) return;
    blockedByRoadblock = true;
    roadblockIndex = index;
    // Ends the earlier walk together with its closing callback, which would otherwise start an
    // attack at the old destination.
    armature->stopAllActions();
    armature->pauseAnimation();
    otherMonsterEnter(stopX);
}

// Frees the monster from its roadblock and plans its way anew; enter() may find another sign
// further on.
void Monster::unblockHandler() {
    const MONSTER_INFO& info = infoOf(type);
    if (state == MonsterState::dead || info.isFlying || info.isBoss) return;
    // Kept before the reset, because the frozen branch ends the attack timers just for a monster
    // that was blocked.
    const bool wasBlocked = blockedByRoadblock;
    blockedByRoadblock = false;
    roadblockIndex = -1;
    if (frozen) {
        // It stops hitting a roadblock that is gone, and plans its way at the thaw.
        if (wasBlocked) stopAttackTimers();
        return;
    }
    stopAttack();
    armature->stopAllActions();
    armature->pauseAnimation();
    enter();
}

void Monster::flyMonsterEnter() {
    showAndPlay("walk", 1);
    const bool dragon = type == MONSTER_FIRE_DRAGON || type == MONSTER_ICE_DRAGON;
    // The attack timer and the wandering run independently: a shot does not wait for the end of a
    // flight leg.
    schedule([this](float dt) { flyMonterAttackTimer(dt); },
             dragon ? FIRE_AND_ICE_DRAGON_ATTACK_SECONDS : FLYING_ATTACK_SECONDS, vk::MONSTER_FLY_ATTACK_TIMER);
    oneFlyAction();
}

// Each leg takes 1 to 2 s and its closing callback starts the next, so the wandering lasts until
// the armature's actions are stopped.
void Monster::oneFlyAction() {
    const engine::Vec2 destination = genFlyDestPos(armature->position());
    const float seconds = 1 + static_cast<float>(engine::Random::real());
    armature->runAction(engine::SequenceAction::create({
        engine::MoveToAction::create(seconds, destination),
        engine::CallAction::create(vk::monsterCall(this, &Monster::oneFlyAction)),
    }));
}

// Draws a step of 150 to 250 sideways and 60 to 150 up or down, each with a random sign. On a
// screen 1024 wide, a step of 200 right from x 700 gives 900, beyond 799, so x is drawn again from
// the 200 units left of 799.
engine::Vec2 Monster::genFlyDestPos(engine::Vec2 from) const {
    const float width = screenWidth();
    const int maxX = static_cast<int>(width - FLY_RIGHT_MARGIN);
    for (int attempt = 0; attempt < FLY_MAX_CANDIDATES; ++attempt) {
        const int sx = (engine::Random::draw() & 1) == 0 ? 1 : -1;
        const int sy = (engine::Random::draw() & 1) == 0 ? 1 : -1;
        const long rx = engine::Random::draw();
        const long ry = engine::Random::draw();
        int newX = static_cast<int>(from.x + static_cast<float>(sx * (150 + rx % 101)));
        if (newX <= MONSTER_MIN_X) {
            newX = MONSTER_MIN_X + engine::Random::below(200);
        } else if (newX >= maxX) {
            newX = maxX - engine::Random::below(200);
        }
        // The draw above can land exactly on MONSTER_MIN_X, which this strict test rejects; on a
        // narrow screen it also catches an x pushed too far left.
        if (!(static_cast<float>(newX) < width && newX > MONSTER_MIN_X)) continue;
        const int newY = static_cast<int>(from.y + static_cast<float>(sy * (60 + ry % 91)));
        // A height out of range is not clamped; the whole candidate is drawn again, x included.
        if (newY < vk::FLY_MIN_Y || newY > vk::FLY_MAX_Y) continue;
        return {static_cast<float>(newX), static_cast<float>(newY)};
    }
    engine::log("monster: kind %d: no flying destination from (%.0f, %.0f) on a screen %.0f wide; it hovers",
                type, from.x, from.y, width);
    // The caller then flies to where it already is and tries again after that leg.
    return from;
}

// Each leg takes half of the table's walkTime, whatever its length. The first keeps the height and
// ends midway between MONSTER_MIN_X and the right edge, the second comes down to the attack point.
void Monster::eagleEnter() {
    showAndPlay("walk", 1);
    const float half = static_cast<float>(infoOf(type).walkTime) * 0.5f;
    const float y = armature->positionY();
    const engine::Vec2 middle{static_cast<float>(static_cast<int>((screenWidth() - MONSTER_MIN_X) * 0.5f + MONSTER_MIN_X)), y};
    // The attack point varies a little: x from 360 to 380, y from 360 to 400.
    const int endX = EAGLE_END_MIN + engine::Random::below(21);
    const int endY = EAGLE_END_MIN + engine::Random::below(41);
    armature->runAction(engine::SequenceAction::create({
        engine::MoveToAction::create(half, middle),
        engine::MoveToAction::create(half, {static_cast<float>(endX), static_cast<float>(endY)}),
        engine::CallAction::create(vk::monsterCall(this, &Monster::monsterAttackCB)),
    }));
}

void Monster::monkeyEnter() {
    // The result is dropped, but the call still moves the random sequence on; without it the
    // following draws would change.
    engine::Random::draw();
    // The number of possible x values: on a screen 1024 wide, 924 - 569 = 355, so x lies between
    // 570 and 924. A screen too narrow gives zero or less, and the monkey lands at 570.
    const int span = static_cast<int>(screenWidth() - MONKEY_RIGHT_MARGIN) - (MONKEY_MIN_X - 1);
    const long draw = engine::Random::draw();
    const int x = MONKEY_MIN_X + (span > 0 ? static_cast<int>(draw % span) : 0);
    armature->setPosition(static_cast<float>(x), armature->positionY());
    armature->setVisible(true);
    armature->setMovementEventCallback(vk::monsterEvent(this, &Monster::monkeyAttackAnimEvent));
    Utils::playEffect(SOUND_FOLDER_MONSTERS, SOUND_MONKEY);
    // Normally the end of "down" starts the attack through monkeyAttackAnimEvent(); if it cannot
    // play, the attack starts at once.
    if (!armature->play("down", 0)) monsterAttackCB();
}

// The boss enters shielded, and the repeating summon timer opens the shield for the length of each
// "attack".
void Monster::bossMonsterEnter() {
    showAndPlay("walk", 1);
    bossShielded = true;
    armature->setOpacity(BOSS_SHIELDED_OPACITY);
    bossWalk2EndPos();
    schedule([this](float dt) { bossSummonChildren(dt); },
             type == MONSTER_DRYAD_BOSS ? DRYAD_SUMMON_SECONDS : BOSS_SUMMON_SECONDS, vk::MONSTER_SUMMON_TIMER);
}

void Monster::bossWalk2EndPos() {
    const float x = armature->positionX();
    // Also called after each summoning, so a boss already at its stop must not start another walk.
    if (x <= BOSS_STOP_X) return;
    auto* walk = engine::MoveToAction::create(getWalk2EndTime(static_cast<int>(x - BOSS_STOP_X)),
                                              {static_cast<float>(BOSS_STOP_X), armature->positionY()});
    walk->setTag(MONSTER_WALK_ACTION_TAG);
    armature->runAction(walk);
}

// One round of the summon timer: the shield drops, the walk halts and the minions are called;
// bossAttackAnimEvent() restores the shield and the walk.
void Monster::bossSummonChildren(float) {
    vk::BattleServices* layer = battle();
    // A boss still too far right skips this round and tries again at the next tick.
    if (state == MonsterState::dead || !layer || armature->positionX() >= BOSS_SUMMON_MAX_X) return;
    bossShielded = false;
    armature->setOpacity(255);
    armature->stopAllActions();
    armature->setMovementEventCallback(vk::monsterEvent(this, &Monster::bossAttackAnimEvent));
    const bool playing = armature->play("attack", 0);
    layer->summonMonsters(type, armature->position(), false);
    // Without a playing movement nothing would raise the shield again, so the end event is called
    // by hand, after the minions are summoned.
    if (!playing) bossAttackAnimEvent(armature.get(), engine::MovementEventType::Complete, "attack");
}

void Monster::bossAttackAnimEvent(engine::Armature*, engine::MovementEventType event, const std::string& movement) {
    if (event != engine::MovementEventType::Complete || movement != "attack" || state == MonsterState::dead) return;
    bossShielded = true;
    armature->setOpacity(BOSS_SHIELDED_OPACITY);
    // A boss stopped on its way walks the rest. One already at its stop plays "walk" on the spot,
    // except the dryad boss, which gets no new movement here.
    if (armature->positionX() > BOSS_STOP_X) {
        armature->play("walk", 1);
        bossWalk2EndPos();
    } else if (type != MONSTER_DRYAD_BOSS) {
        armature->play("walk", 1);
    }
}

// For minions called up by a boss: they rise first and then enter like any other of their kind.
// Other kinds are left untouched.
void Monster::summonMonsterEnter() {
    if (!isSummonedMinion(type)) return;
    armature->setVisible(true);
    armature->setMovementEventCallback(vk::monsterEvent(this, &Monster::summonEnterEndEvent));
    if (!armature->play("underBossCall", 0)) enter();
}

void Monster::summonEnterEndEvent(engine::Armature*, engine::MovementEventType event, const std::string& movement) {
    if (event == engine::MovementEventType::Complete && movement == "underBossCall") enter();
}
