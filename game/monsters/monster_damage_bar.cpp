// Blood bars: a sprite bar over a monster (or a roadblock) that shows at every hit and fades after the
// last one, and the bar the eagle and the charging wild boars carry on a bone, which never fades.
#include "game/monsters/monster.h"

#include "engine/media/armature.h"
#include "engine/media/sprite.h"
#include "engine/media/texture.h"
#include "engine/scene/actions/actions.h"
#include "game/monsters/monster_damage.h"

#include <algorithm>

namespace {

const MONSTER_INFO& infoOf(MONSTER_TYPE kind) { return monsterInfo[static_cast<std::size_t>(kind)]; }

// The left `ratio` of the sprite's whole picture, at full height.
void showLeftPart(engine::Sprite* bar, float ratio) {
    engine::Texture* texture = bar->texture();
    if (!texture) return;
    // Clamping keeps the cut inside the picture even when life is above the table value. The width
    // is then truncated to whole pixels: half of a 101-pixel picture shows 50.
    const float clamped = std::clamp(ratio, 0.0f, 1.0f);
    const auto width = static_cast<float>(static_cast<int>(clamped * static_cast<float>(texture->pixelsWide())));
    bar->setTextureRect({0, 0, width, static_cast<float>(texture->pixelsHigh())});
}

// Stopping the running actions first restarts the wait, so a new hit during the fade brings the
// node back to full opacity for another 2.5 s before its 1.5 s fade.
void showThenFade(engine::Node* node) {
    node->stopAllActions();
    node->setOpacity(255);
    node->runAction(engine::SequenceAction::create({
        engine::DelayAction::create(BLOOD_BAR_SHOW_SECONDS),
        engine::FadeOutAction::create(BLOOD_BAR_FADE_SECONDS),
    }));
}

}  // namespace

// Picks the bar by kind and state. A wild boar that is not attacking gets no bar at all, and a
// table life of 0 counts as an empty bar instead of dividing by zero.
void Monster::showBloodBar() {
    const int full = infoOf(type).life;
    const float ratio = full > 0 ? static_cast<float>(life) / static_cast<float>(full) : 0;
    if (type == MONSTER_EAGLE || (vk::isWildBoarKind(type) && boarAttacking)) {
        showBloodBarBone(ratio);
    } else if (!vk::isWildBoarKind(type)) {
        showBloodBarExt(armature.get(), bloodBar, armature->armatureOrigin() + getBloodBarPos(), ratio, false);
    }
}

// The bar is made at the first call and found through the weak reference afterwards, so the
// position and picture matter only when it is created; later calls just change its width and
// restart the fade.
void Monster::showBloodBarExt(engine::Node* node, engine::WeakRef<engine::Sprite>& bar, engine::Vec2 position,
                              float ratio, bool stopSign) {
    if (!node) return;
    if (!bar) bar = addBloodBar(node, position, stopSign);
    engine::Sprite* shown = bar.get();
    if (!shown) return;
    updateBloodBar(shown, dynamic_cast<engine::Sprite*>(shown->parent()), ratio);
}

engine::Sprite* Monster::addBloodBar(engine::Node* node, engine::Vec2 position, bool stopSign) {
    engine::Sprite* frame = engine::Sprite::create(BLOOD_FRAME_PATH);
    engine::Sprite* bar = engine::Sprite::create(stopSign ? STOP_SIGN_BLOOD_BAR_PATH : MONSTER_BLOOD_BAR_PATH);
    if (!frame || !bar) return nullptr;
    frame->setAnchorPoint({0.5f, 1});
    frame->setPosition(position);
    node->addChild(frame);
    bar->setAnchorPoint({0, 0});
    bar->setPosition(0, 0);
    // The bar hangs under its frame, which is why the lethal hit in beHitExt removes the bar's
    // parent and why showBloodBarExt can find the frame again through parent().
    frame->addChild(bar, BLOOD_BAR_Z);
    return bar;
}

void Monster::updateBloodBar(engine::Sprite* bar, engine::Sprite* frame, float ratio) {
    showLeftPart(bar, ratio);
    showThenFade(bar);
    if (frame) showThenFade(frame);
}

engine::Vec2 Monster::getBloodBarPos() const {
    engine::Vec2 position = monsterPosInfo[static_cast<std::size_t>(type)].scoreOffset;
    if (type == MONSTER_MONKEY) {
        position += engine::Vec2{-31, 45};
    } else if (type == MONSTER_EAGLE) {
        position += engine::Vec2{-30, 68};
    } else if (vk::isWildBoarKind(type)) {
        position += engine::Vec2{0, 132};
    } else if (type == MONSTER_DRYAD_BOSS) {
        position += engine::Vec2{0, 27};
    }
    return position;
}

// Serves the boars as well as the eagle, with a different holder bone. The bar's bone hangs from
// the frame's bone, so the frame bone has to be added first.
void Monster::addEagleBloodBar() {
    const char* holder = type == MONSTER_EAGLE ? "Layer1" : "Layer3";
    engine::ArmatureBone* frameBone = armature->addBone(BONE_BLOOD_FRAME_NAME, holder, BONE_BLOOD_FRAME_Z);
    if (!frameBone) return;
    engine::ArmatureBone* barBone = armature->addBone(BONE_BLOOD_BAR_NAME, BONE_BLOOD_FRAME_NAME, BONE_BLOOD_BAR_Z);
    engine::Sprite* frame = engine::Sprite::create(BLOOD_FRAME_PATH);
    engine::Sprite* bar = engine::Sprite::create(MONSTER_BLOOD_BAR_PATH);
    if (!barBone || !frame || !bar) return;
    const engine::Vec2 at = getBloodBarPos();
    // Frame and bar share the left-middle anchor and the same position, so the bar loses width
    // from the right while its left edge stays in place.
    frame->setAnchorPoint({0, 0.5f});
    frame->setPosition(at);
    frameBone->setDisplay(frame);
    bar->setAnchorPoint({0, 0.5f});
    bar->setPosition(at);
    barBone->setDisplay(bar);
    boneBloodBar = bar;
}

// If the bones or pictures could not be made, boneBloodBar stays empty: nothing is drawn and the
// next hit tries again.
void Monster::showBloodBarBone(float ratio) {
    if (!boneBloodBar) addEagleBloodBar();
    if (engine::Sprite* bar = boneBloodBar.get()) showLeftPart(bar, ratio);
}
