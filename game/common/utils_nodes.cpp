/*
 * Helpers that detach nodes, empty the shared media caches and play the popup effect.
 */
#include "engine/media/armature_data_cache.h"
#include "engine/media/sprite_frame_cache.h"
#include "engine/media/texture_cache.h"
#include "engine/scene/actions/action_scale.h"
#include "engine/scene/actions/action_sequence.h"
#include "engine/scene/node.h"
#include "game/common/utils.h"

void Utils::myRemoveFromParentAndCleanup(engine::Node* node) {
    if (!node) return;
    // The extra reference goes to the autorelease pool, so the removal cannot drop the last one
    // while a caller still uses the node.
    node->retain();
    node->autorelease();
    node->removeFromParentAndCleanup(true);
}

void Utils::myRemoveArmatureAndTexture() {
    engine::SpriteFrameCache::instance().removeSpriteFrames();
    engine::TextureCache::instance().removeAllTextures();
    engine::ArmatureDataCache::instance().removeAll();
}

void Utils::runWindowsPopupAction(engine::Node* node) {
    if (!node) return;
    // Growth starts at a tenth and ends at exactly 1 after 0.42 s, whatever scale the node had
    // before.
    node->setScale(0.1f);
    node->runAction(engine::SequenceAction::create({
        engine::ScaleToAction::create(0.2f, 1.0f),
        engine::ScaleToAction::create(0.06f, 1.02f),
        engine::ScaleToAction::create(0.08f, 0.98f),
        engine::ScaleToAction::create(0.08f, 1.0f),
    }));
}
