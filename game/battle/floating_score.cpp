/*
 * Raises a number over a point of the layer and lets it remove itself. The value's label moves at
 * once; a plus sign and a bonus label are laid out as one group and start later through the same
 * animation. No state is kept here.
 */
#include "game/battle/floating_score.h"

#include "engine/media/label_atlas.h"
#include "engine/media/sprite.h"
#include "engine/scene/actions/actions.h"
#include "engine/scene/node.h"
#include "game/common/battle_z_order.h"
#include "game/common/utils.h"

#include <cmath>

namespace {

constexpr const char* MONSTER_SCORE_PATH = "game/monster_score.png";
constexpr const char* BONUS_PLUS_PATH = "game/yellowPlus.png";
constexpr engine::Color3B BONUS_COLOR{255, 255, 0};

constexpr float SCORE_RISE = 80;
constexpr float SCORE_RISE_TIME = 1.5f;
constexpr float SCORE_FADE_DELAY = 1.2f;
constexpr float SCORE_FADE_TIME = 0.3f;
// The bonus of a multiple kill follows the kill's own number a little later.
constexpr float BONUS_DELAY = 0.7f;

// Rises after `delay`, fades out at the end of the rise and removes itself.
void floatUp(engine::Node* node, float delay) {
    // Rise and fade end together, at delay + 1.5 s, and only then is the node removed. With a
    // delay of 0.7 it stands still until 0.7, fades from 1.9 and goes at 2.2.
    node->runAction(engine::SequenceAction::create({
        engine::ParallelAction::create({
            engine::SequenceAction::create({
                engine::DelayAction::create(delay),
                engine::MoveByAction::create(SCORE_RISE_TIME, {0, SCORE_RISE}),
            }),
            engine::SequenceAction::create({
                engine::DelayAction::create(delay + SCORE_FADE_DELAY),
                engine::FadeOutAction::create(SCORE_FADE_TIME),
            }),
        }),
        engine::RemoveSelfAction::create(),
    }));
}

}  // namespace

namespace vk {

void showFloatingScore(engine::Node& layer, engine::Vec2 point, int value, int bonus) {
    if (value < 1) return;
    if (engine::LabelAtlas* label = Utils::addLabelAtlas(value, MONSTER_SCORE_PATH, &layer, point, Z_ORDER_GAME_UI, 10)) {
        floatUp(label, 0);
    }
    if (bonus < 1) return;

    engine::Sprite* plus = engine::Sprite::create(BONUS_PLUS_PATH);
    engine::LabelAtlas* bonusLabel = Utils::addLabelAtlas(bonus, MONSTER_SCORE_PATH, &layer, point, Z_ORDER_GAME_UI, 10);
    if (!plus || !bonusLabel) return;
    bonusLabel->setColor(BONUS_COLOR);
    layer.addChild(plus, Z_ORDER_GAME_UI);

    const float labelWidth = bonusLabel->contentSize().width;
    const float plusWidth = plus->contentSize().width;
    // Puts the seam between plus and label k left of the point, which centres the pair when both
    // nodes are anchored at their centres. Widths 20 and 60 give k = 20: the plus spans -40 to
    // -20, the label -20 to 40.
    const float k = std::trunc((labelWidth - plusWidth) / 2);
    plus->setPosition(point - engine::Vec2{k + plusWidth / 2, 0});
    bonusLabel->setPosition(point + engine::Vec2{labelWidth / 2 - k, 0});
    floatUp(plus, BONUS_DELAY);
    floatUp(bonusLabel, BONUS_DELAY);
}

}  // namespace vk
