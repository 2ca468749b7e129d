// The missile turret on GameScene: riding on the car when the missile defence is owned, every 2 s it
// fires at the flying monster nearest the car once one is within x 800; the missile arcs to where the
// target was at launch and bursts there.
#include "game/battle/game_scene.h"

#include "engine/base/log.h"
#include "engine/media/armature.h"
#include "engine/media/sprite.h"
#include "engine/scene/actions/actions.h"
#include "game/common/sound_catalogue.h"
#include "game/common/utils.h"
#include "game/monsters/monster.h"

#include <algorithm>

namespace {

constexpr const char* TURRET_ARMATURE_NAME = "missile_effect";
constexpr const char* MISSILE_PATH = "game/missile.png";
constexpr engine::Vec2 TURRET_POS{140, 360};
constexpr const char* CAR_DECK_BONE = "body";
// Distance from the left edge of the deck bone's box; TURRET_DECK_SINK is measured down from its
// top edge.
constexpr float TURRET_DECK_INSET = 50;
constexpr float TURRET_DECK_SINK = 8;
constexpr int TURRET_Z = 2;
constexpr int TURRET_Z_ON_CAR = -1;
constexpr float MISSILE_RANGE_X = 800;
constexpr float FAR_TARGET_X = 600;
constexpr float MISSILE_START_Y = 420;
constexpr float MISSILE_FADE_IN = 0.1f;
constexpr float MISSILE_ARC = 50;
// Flight time in seconds for a target at the full range of x 800; nearer targets take
// proportionally less.
constexpr float MISSILE_FLIGHT_FACTOR = 0.3f;
constexpr int MISSILE_Z = 20;
constexpr int BURST_Z = 30;
constexpr int DEFENCE_MISSILE = 2;

// How one shot looks: the turret's movement, where the missile starts relative to the turret, and
// how long it stays hidden while that movement plays.
struct Launch {
    const char* movement;
    engine::Vec2 offset;
    float delay;
};

}  // namespace

// Sets the turret up and starts its check timer. Without the missile defence or without the
// armature it leaves missileTurret unset, and no check is scheduled.
void GameScene::initMissileTurret(const std::vector<DEFENSE_EQUIP_INFO>& owned) {
    const auto missile = std::find_if(owned.begin(), owned.end(),
                                      [](const DEFENSE_EQUIP_INFO& d) { return d.type == DEFENCE_MISSILE; });
    if (missile == owned.end()) return;
    engine::Armature* turret = engine::Armature::create(TURRET_ARMATURE_NAME);
    if (!turret) return;
    // Clamped so that the index into the level table stays valid.
    const int level = std::clamp(missile->level, 1, MISSILE_LV_CNT);
    missileInfo = MISSILE_INFO[static_cast<std::size_t>(level - 1)];
    missileTurret = turret;
    turret->play("walk", 1);
    // The id is kept so that missileDetect can stop this sound when the turret fires.
    missileEffectId = static_cast<int>(Utils::playEffect(SOUND_FOLDER_DEFENCE_EQUIPS, SOUND_MISSILE_ATTACK, true));
    // It rides on the car's rear deck, behind the cabin and the hero, where it can be seen.
    const engine::Rect deck = carArmature ? carArmature->boneBox(CAR_DECK_BONE) : engine::Rect{};
    // Without a car or a usable box for the bone, the turret stands at a fixed place on the scene
    // instead.
    if (deck.size.width > 0) {
        turret->setPosition(carArmature->armatureOrigin() +
                            engine::Vec2{deck.minX() + TURRET_DECK_INSET, deck.maxY() - TURRET_DECK_SINK});
        carArmature->addChild(turret, TURRET_Z_ON_CAR);
    } else {
        turret->setPosition(TURRET_POS);
        addChild(turret, TURRET_Z);
    }
    schedule([this](float dt) { missileDetect(dt); }, MISSILE_CHECK_SECONDS, MISSILE_TIMER_KEY);
    // The turret's parent may be the car or the scene, so its place is taken through world space
    // to get scene coordinates.
    const engine::Vec2 at = convertToNodeSpace(turret->parent()->convertToWorldSpace(turret->position()));
    engine::log("battle: missile turret on the car at (%.0f, %.0f) (level %d)", at.x, at.y, level);
}

// Picks the living flying monster with the smallest x, plays the firing movement and sends off a
// missile that deals its damage on landing.
void GameScene::missileDetect(float) {
    engine::Armature* turret = missileTurret.get();
    if (!turret || runEnded()) return;
    const Monster* target = nullptr;
    // Monsters at x 1024 or beyond are never picked. With flyers at 900 and 700 the one at 700 is
    // the target; with only the one at 900 nothing is fired, since it is past 800.
    float nearestX = 1024;
    for (const engine::RefPtr<Monster>& monster : liveMonsters) {
        if (!monster->armature || monster->state == MonsterState::dead || !monsterInfo[static_cast<std::size_t>(monster->type)].isFlying) continue;
        const float x = monster->armature->positionX();
        if (x < nearestX) {
            nearestX = x;
            target = monster.get();
        }
    }
    if (!target || nearestX > MISSILE_RANGE_X) return;

    if (missileEffectId != -1) Utils::stopEffect(static_cast<unsigned>(missileEffectId));
    // -1 means that no turret sound is waiting to be stopped; missileAttackAnimEnd stores a new
    // id.
    missileEffectId = -1;
    Utils::playEffect(SOUND_FOLDER_DEFENCE_EQUIPS, SOUND_MISSILE_ATTACK);
    // A target beyond x 600 gets attack2, with the missile appearing after about 0.53 s; a nearer
    // one gets attack1 and about 0.47 s.
    const Launch launch = nearestX > FAR_TARGET_X ? Launch{"attack2", {115, 128}, 8.0f / 15}
                                                  : Launch{"attack1", {135, 103}, 7.0f / 15};
    turret->setMovementEventCallback(
        [this](engine::Armature* armature, engine::MovementEventType event, const std::string& movement) {
            missileAttackAnimEnd(armature, event, movement);
        });
    turret->play(launch.movement, 0);

    const engine::Vec2 turretAt = convertToNodeSpace(turret->parent()->convertToWorldSpace(turret->position()));
    // A copy of the position at launch: the missile does not follow the monster, which may have
    // moved on or died by the time it lands.
    const engine::Vec2 aim = target->armature->position();
    engine::Sprite* missile = engine::Sprite::create(MISSILE_PATH);
    missile->setPosition(turretAt + launch.offset);
    // The start height is fixed, so it is the same whether the turret rides on the car or stands
    // on the scene.
    missile->setPositionY(MISSILE_START_Y);
    missile->setOpacity(0);
    addChild(missile, MISSILE_Z);
    // With the turret at x 140 and the target at 470 this is 330 * 0.3 / 660 = 0.15 s. A target
    // left of the turret gives 0, and the lower limit of 1 keeps the divisor positive.
    const float flight = std::max(aim.x - turretAt.x, 0.0f) * MISSILE_FLIGHT_FACTOR /
                         std::max(MISSILE_RANGE_X - turretAt.x, 1.0f);
    // The missile is transparent until the delay has passed, then fades in and flies. For that
    // same target the burst comes about 0.47 + 0.1 + 0.15 = 0.72 s after launch.
    missile->runAction(engine::SequenceAction::create({
        engine::DelayAction::create(launch.delay),
        engine::FadeInAction::create(MISSILE_FADE_IN),
        engine::JumpToAction::create(flight, aim, MISSILE_ARC, 1),
        engine::CallWithNodeAction::create([self = engine::WeakRef<GameScene>(this)](engine::Node* node) {
            // The weak reference gives null once the scene is gone, and then there is no blast.
            if (GameScene* scene = self.get()) scene->missileAttackTarget(static_cast<engine::Sprite*>(node));
        }),
    }));
    engine::log("battle: a missile is launched at kind %d at (%.0f, %.0f)", target->type, aim.x, aim.y);
}

void GameScene::missileAttackAnimEnd(engine::Armature* armature, engine::MovementEventType event, const std::string&) {
    if (event != engine::MovementEventType::Complete || !armature) return;
    // Cleared first, so the events of the walk movement do not come back here and restart the
    // sound.
    armature->setMovementEventCallback(nullptr);
    armature->play("walk", 1);
    missileEffectId = static_cast<int>(Utils::playEffect(SOUND_FOLDER_DEFENCE_EQUIPS, SOUND_TURRET_ROTATING, true));
}

void GameScene::missileAttackTarget(engine::Sprite* missile) {
    // Read before the missile is removed, since both the burst and the damage are centred on it.
    const engine::Vec2 at = missile->position();
    Utils::myRemoveFromParentAndCleanup(missile);
    // A missile still in flight when the run ends is removed without a burst or damage.
    if (runEnded()) return;
    Utils::playEffect(SOUND_FOLDER_DEFENCE_EQUIPS, SOUND_MISSILE_HIT);
    if (engine::Armature* burst = engine::Armature::create("Exploder")) {
        burst->setPosition(at);
        addChild(burst, BURST_Z);
        burst->setMovementEventCallback([this](engine::Armature* played, engine::MovementEventType event,
                                               const std::string& movement) { RemoveAfterAnimEnd(played, event, movement); });
        burst->play("die", 0);
    }
    // The damage falls at once, not at the end of the burst's animation, and also when the burst
    // could not be created.
    attackMonsterHandler(Utils::centredArea(at, missileInfo.inner.size.width, missileInfo.inner.size.height),
                         Utils::centredArea(at, missileInfo.outer.width, missileInfo.outer.height), missileInfo.damage, false);
    engine::log("battle: a missile bursts at (%.0f, %.0f)", at.x, at.y);
}
