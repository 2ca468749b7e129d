/*
 * Loads screen layouts and finds sprites, armatures, buttons and loading bars in them by type, tag
 * or name. The helpers build on each other: a tag picks the child of a parent, then a typed search
 * runs on that child.
 */
#include "engine/media/armature.h"
#include "engine/media/loading_bar.h"
#include "engine/media/sprite.h"
#include "engine/media/ui_layout.h"
#include "engine/media/ui_lookup.h"
#include "engine/scene/button.h"
#include "game/common/utils.h"

engine::Node* Utils::getSceneNodeFromFile(const std::string& path) {
    if (engine::Node* root = engine::UiLayout::load(path)) return root;
    // A layout that fails to load is replaced by an empty node, so callers can go on without a
    // null test.
    return engine::Node::create();
}

engine::Sprite* Utils::getStudioSprite(engine::Node* node) { return engine::findFirstOfType<engine::Sprite>(node); }

engine::Armature* Utils::getStudioArmature(engine::Node* node) {
    return engine::findFirstOfType<engine::Armature>(node);
}

engine::Sprite* Utils::getStudioSpriteFromParent(engine::Node* parent, int tag) {
    return parent ? getStudioSprite(parent->getChildByTag(tag)) : nullptr;
}

engine::Button* Utils::getButton(engine::Node* node, const char* name) {
    return name ? engine::findByName<engine::Button>(node, name) : nullptr;
}

engine::LoadingBar* Utils::getStudioLoadingBar(engine::Node* node, const char* name) {
    return name ? engine::findByName<engine::LoadingBar>(node, name) : nullptr;
}

engine::Node* Utils::initBtnNodeHandler(engine::Node* parent, int tag, const char* name,
                                        engine::Widget::TouchEventListener handler) {
    engine::Node* child = parent ? parent->getChildByTag(tag) : nullptr;
    // The child is returned whether or not the button was found, so a non-null result does not
    // prove that the handler was attached.
    if (engine::Button* button = getButton(child, name)) button->addTouchEventListener(std::move(handler));
    return child;
}
