// Hit resolution: where a projectile lands, its gun's inner area strikes for full damage and its outer
// area for less; every monster the areas meet is struck, and kills by one hit score a bonus each.
// Arrows strike every monster they pass, once each. Mines, missiles and equipment use the same test.
#include "engine/media/armature.h"
#include "engine/media/label_atlas.h"
#include "engine/media/sprite.h"
#include "engine/media/texture_cache.h"
#include "engine/scene/actions/actions.h"
#include "engine/scene/director.h"
#include "game/battle/floating_score.h"
#include "game/battle/game_scene.h"
#include "game/battle/shooting.h"
#include "game/common/utils.h"
#include "game/guns/gun.h"
#include "game/monsters/bonus_monster.h"
#include "game/monsters/monster.h"
#include "game/monsters/monster_constants.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

namespace {

constexpr const char* WILD_BOAR_HIT_BONE = "Layer3";
constexpr const char* MULTI_KILL_MOVEMENT = "Animation1";
constexpr float HIT_NUM_RISE = 60;
constexpr float HIT_NUM_RISE_TIME = 0.6f;
// The fade waits 0.48 s and lasts 0.12 s, so it ends at 0.6 s together with the rise. If
// HIT_NUM_RISE_TIME changes, change these two with it, or the number vanishes before it stops or
// hangs still.
constexpr float HIT_NUM_FADE_DELAY = 0.48f;
constexpr float HIT_NUM_FADE_TIME = 0.12f;

bool isWildBoar(MONSTER_TYPE type) { return type == MONSTER_WILD_BOAR || type == MONSTER_WILD_BOAR_2; }

engine::Rect areaAround(engine::Vec2 at, engine::Size size) { return Utils::centredArea(at, size.width, size.height); }

// A wild boar in its attack movement is struck by its body bone, not its whole drawing.
engine::Rect hitBox(const Monster& monster) {
    if (isWildBoar(monster.type) && monster.boarAttacking) {
        return Utils::getBoneBoundingBox(monster.armature.get(), WILD_BOAR_HIT_BONE);
    }
    return monster.armature->boundingBox();
}

// Both tests come before hitBox, which reads the armature without checking it. The life test also
// keeps a monster brought down earlier in the same walk from being struck again, since the walk
// goes over a copied list.
bool canBeStruck(const Monster& monster) { return monster.armature && monster.life > 0; }

// The areas an arrow's tip covered moving from `from` to `to`, spaced so that no gap opens between them.
std::vector<engine::Rect> sweptPath(engine::Vec2 from, engine::Vec2 to, engine::Size size) {
    // An area thinner than one pixel gives an empty path, which arrowAttackMonsterHandler takes as
    // no hit. It also keeps the two divisions below away from zero.
    if (size.width < 1 || size.height < 1) return {};
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    const float stepsX = std::abs(dx) / size.width;
    const float stepsY = std::abs(dy) / size.height;
    // The axis that needs more steps decides. A tip that moves 100 px across and 30 px down with a
    // 40 x 40 area needs 2.5 and 0.75 steps, so 3 are taken, about 33 px apart. An arrow that has
    // not moved still gets one step, because t divides by steps.
    const int steps = std::max(1, static_cast<int>(std::ceil(std::max(stepsX, stepsY))));
    std::vector<engine::Rect> path;
    path.reserve(static_cast<std::size_t>(steps) + 1);
    // Both ends are included, so 3 steps give 4 areas, the first at `from` and the last at `to`.
    for (int s = 0; s <= steps; ++s) {
        const float t = static_cast<float>(s) / static_cast<float>(steps);
        path.push_back(areaAround({from.x + dx * t, from.y + dy * t}, size));
    }
    return path;
}

// Over the kill, but never over the top bar (life, coins) nor past the screen's sides: the words are
// 180 x 60 and rise 20 px as they fade.
constexpr float MULTI_KILL_HALF_WIDTH = 90;
// Half the words' height of 60 plus the 20 px rise: 30 + 20.
constexpr float MULTI_KILL_TOP_REACH = 50;
constexpr float TOP_BAR_HEIGHT = 120;

void showMultiKillEffect(GameScene& scene, engine::Vec2 at) {
    engine::Armature* effect = engine::Armature::create(MULTI_KILL_ARMATURE_NAME);
    if (!effect) return;
    const engine::Size visible = engine::Director::instance().visibleSize();
    // The position is the middle of the words, so half their width is kept free at both sides.
    // std::clamp needs its lower bound no greater than its upper one, so the visible width must be
    // at least 180. The height is only limited upwards: on a 640 px high view the words start at
    // 470 at most.
    effect->setPosition(std::clamp(at.x, MULTI_KILL_HALF_WIDTH, visible.width - MULTI_KILL_HALF_WIDTH),
                        std::min(at.y, visible.height - TOP_BAR_HEIGHT - MULTI_KILL_TOP_REACH));
    scene.addChild(effect, Z_ORDER_GAME_UI);
    effect->setMovementEventCallback(
        [&scene](engine::Armature* armature, engine::MovementEventType event, const std::string& movement) {
            scene.RemoveAfterAnimEnd(armature, event, movement);
        });
    effect->play(MULTI_KILL_MOVEMENT, 0);
}

}  // namespace

// Runs both strikes of a landed projectile around its position: gas cylinders are tested against
// the outer area only, monsters against both. A hidden bullet strikes nothing. Only the flame
// gun's shots count as fire, which weaponHitMonster treats differently for fire dragons.
void GameScene::bulletDetect(engine::Node* bullet, const vk::FiredShot& shot) {
    if (!bullet->isVisible()) return;
    bulletForgasCylinderDetect(areaAround(bullet->position(), shot.outer));
    attackMonsterHandler(areaAround(bullet->position(), shot.inner), areaAround(bullet->position(), shot.outer),
                         shot.damage, shot.gun == GUN_FLAME);
}

// One area at full damage, for strikes without a weaker rim. The default outer Rect stands for no
// outer area: while its width is not above 0, the other overload skips the outer test and checks
// bonus monsters against this area.
bool GameScene::attackMonsterHandler(const engine::Rect& area, int damage, bool fire) {
    return attackMonsterHandler(area, engine::Rect{}, damage, fire);
}

bool GameScene::attackMonsterHandler(const engine::Rect& inner, const engine::Rect& outer, int damage, bool fire) {
    std::vector<FLY_SCORE_INFO> kills;
    bool hit = false;
    // The cast drops the fraction, so with a ratio between 0 and 1 a damage of 1 becomes 0 in the
    // outer area.
    const int outerDamage = static_cast<int>(static_cast<float>(damage) * (1 - OUTER_DAMAGE_RATIO));
    // A copy: a kill may take the monster off the list while we walk it.
    const std::vector<engine::RefPtr<Monster>> targets = liveMonsters;
    for (const engine::RefPtr<Monster>& monster : targets) {
        if (!canBeStruck(*monster)) continue;
        const engine::Rect box = hitBox(*monster);
        // The inner area is asked first and the outer one only if it misses, so a monster that
        // meets both is struck once, for full damage.
        if (inner.size.width > 0 && inner.intersects(box)) {
            weaponHitMonster(monster.get(), damage, kills, fire);
            hit = true;
        } else if (outer.size.width > 0 && outer.intersects(box)) {
            weaponHitMonster(monster.get(), outerDamage, kills, fire);
            hit = true;
        }
    }
    // Bonus monsters know no inner and outer damage, so one area is enough: the outer one if there
    // is one, otherwise the inner.
    const bool bonusHit = bulletDetectForBonusMonster(outer.size.width > 0 ? outer : inner);

    int bonus = 0;
    // Scoring waits until all targets are struck, because the bonus depends on the number of
    // kills. Three kills by one hit bring three times the bonus, one on each monster's own score,
    // and a single kill brings none.
    if (kills.size() >= 2) {
        bonus = MULTI_KILL_BONUS;
        for (const FLY_SCORE_INFO& kill : kills) showMultiKillEffect(*this, kill.doublePos);
    }
    for (const FLY_SCORE_INFO& kill : kills) {
        // A table's huge score stays the largest one instead of wrapping around with the bonus.
        updateScore(kill.score > INT_MAX - bonus ? INT_MAX : kill.score + bonus);
        vk::showFloatingScore(*this, kill.scorePos, kill.score, bonus);
    }
    return hit || bonusHit;
}

// Strikes one monster and notes a kill in `kills` without scoring it; attackMonsterHandler does
// that once the whole hit is known. A result of true from beHitExt is taken as the kill.
void GameScene::weaponHitMonster(Monster* monster, int damage, std::vector<FLY_SCORE_INFO>& kills, bool fire) {
    if (fire && monster->type == MONSTER_FIRE_DRAGON) {
        monster->addBlood(damage);
        // The damage is passed negative because a number below zero means healing, as in
        // showNumWhenBeenHit.
        monster->showHitNumWhenMeetConditions(-damage);
        return;
    }
    if (monster->beHitExt(damage, fire)) {
        kills.push_back({monster->getDoublePosition(), monster->getScorePosition(), monsterInfo[monster->type].score});
    }
}

// Returns whether the area met a hittable bonus monster. The references are weak, so each is
// checked for null before use.
bool GameScene::bulletDetectForBonusMonster(const engine::Rect& area) {
    bool hit = false;
    // A copy: a shot monster leaves the list.
    const std::vector<engine::WeakRef<BonusMonster>> targets = waves_.bonusMonsters();
    for (const engine::WeakRef<BonusMonster>& target : targets) {
        BonusMonster* monster = target.get();
        if (!monster || !monster->isHittable() || !area.intersects(monster->hitBox())) continue;
        // The monster leaves the list before it is struck. An arrow calls this method once for
        // each area of its path with a fresh copy of the list, so the next area no longer finds
        // it.
        waves_.eraseBonusMonster(monster);
        monster->beHit(false);
        hit = true;
    }
    return hit;
}

void GameScene::arrowDetect(vk::ArrowInFlight& arrow) {
    engine::Sprite* sprite = arrow.sprite.get();
    if (!sprite) return;
    const engine::Vec2 from = arrow.lastTip;
    const engine::Vec2 to = sprite->position();
    // The tip is moved on before the visibility test, so the stretch an arrow covers while hidden
    // is not swept once it shows again.
    arrow.lastTip = to;
    if (!sprite->isVisible()) return;
    // Copied before the strike, which may drop the arrow.
    const vk::FiredShot shot = arrow.shot;
    const std::vector<engine::Rect> path = sweptPath(from, to, shot.inner);
    for (const engine::Rect& area : path) bulletForgasCylinderDetect(area);
    arrowAttackMonsterHandler(path, shot.damage, false);
}

bool GameScene::arrowAttackMonsterHandler(const std::vector<engine::Rect>& path, int damage, bool fire) {
    // A damage below 1 ends here, before bonus monsters are tested, so such an arrow removes none
    // of them.
    if (damage < 1 || path.empty()) return false;
    bool bonusHit = false;
    // The call stands to the left of ||, so it runs for every area. The other way round, the first
    // hit would skip the rest of the path.
    for (const engine::Rect& area : path) bonusHit = bulletDetectForBonusMonster(area) || bonusHit;
    std::vector<engine::Vec2> kills;
    const bool hit = arrowDetectHandler(path, damage, kills, fire);
    return bonusHit || hit;
}

bool GameScene::arrowDetectHandler(const std::vector<engine::Rect>& path, int damage, std::vector<engine::Vec2>& kills,
                                   bool fire) {
    bool hit = false;
    const std::vector<engine::RefPtr<Monster>> targets = liveMonsters;
    for (const engine::RefPtr<Monster>& monster : targets) {
        if (!monster->armature) continue;
        const engine::Rect box = monster->armature->boundingBox();
        if (std::none_of(path.begin(), path.end(), [&box](const engine::Rect& area) { return area.intersects(box); })) {
            // The flag is set at the strike and cleared once the path no longer meets the monster.
            // An arrow that overlaps it for several frames therefore harms it in the first one
            // only.
            monster->arrowContact = false;
            continue;
        }
        // Touching counts as a hit even when the contact flag or a life of 0 holds the strike
        // back.
        hit = true;
        if (!monster->arrowContact && monster->life > 0) {
            monster->arrowContact = true;
            if (monster->beHitExt(damage, fire)) kills.push_back(monster->getDoublePosition());
        }
    }
    if (kills.size() >= 2) {
        for (engine::Vec2 at : kills) showMultiKillEffect(*this, at);
    }
    return hit;
}

void GameScene::showNumWhenBeenHit(engine::Vec2 point, int n) {
    if (n == 0) return;
    const bool heal = n < 0;
    engine::Texture* digits = engine::TextureCache::instance().addImage(heal ? HEAL_NUM_PATH : HIT_NUM_PATH);
    // The digit picture is one row of HIT_NUM_GLYPHS cells of equal width. Without the texture
    // both cell sizes are 0.
    const int cellWidth = digits ? digits->pixelsWide() / HIT_NUM_GLYPHS : 0;
    const int cellHeight = digits ? digits->pixelsHigh() : 0;
    // The atlas starts at '0', and ':' and ';' follow '9' in the character set, so they select the
    // cells with index 10 and 11. A point value of -25 is drawn as ";25" from the healing picture,
    // 25 as ":25" from the hit picture.
    const std::string text = (heal ? ";" : ":") + std::to_string(heal ? -n : n);
    engine::LabelAtlas* label = engine::LabelAtlas::create(text, digits, cellWidth, cellHeight, '0');
    if (!label) return;
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition(point);
    addChild(label, Z_ORDER_GAME_UI);
    label->runAction(engine::MoveByAction::create(HIT_NUM_RISE_TIME, {0, HIT_NUM_RISE}));
    label->runAction(engine::SequenceAction::create({
        engine::DelayAction::create(HIT_NUM_FADE_DELAY),
        engine::FadeOutAction::create(HIT_NUM_FADE_TIME),
        engine::RemoveSelfAction::create(),
    }));
}
