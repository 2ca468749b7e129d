/*
 * Finds nodes of a wanted type in a scene tree by depth-first search, so callers need not know how
 * deeply a sprite, button or bar is nested. Two templates do the walking, one by type alone and
 * one by type and name, and the Utils methods pick the type. A search that finds nothing gives
 * null.
 */
#include "engine/media/armature.h"
#include "engine/media/loading_bar.h"
#include "engine/media/sprite.h"
#include "engine/scene/button.h"
#include "game/app/utils.h"

namespace {

// The node itself is tested before its children, so an outer sprite wins over one nested in it.
// The cast also accepts classes derived from T.
template <class T>
T* firstOfType(engine::Node* node) {
    if (!node) return nullptr;
    if (auto* found = dynamic_cast<T*>(node)) return found;
    for (engine::Node* child : node->children()) {
        if (T* found = firstOfType<T>(child)) return found;
    }
    return nullptr;
}

template <class T>
T* namedOfType(engine::Node* node, const std::string& name) {
    if (!node) return nullptr;
    // A matching name on the wrong type does not end the search: a panel named "ok" holding a
    // button named "ok" still yields the button.
    if (node->name() == name) {
        if (auto* found = dynamic_cast<T*>(node)) return found;
    }
    for (engine::Node* child : node->children()) {
        if (T* found = namedOfType<T>(child, name)) return found;
    }
    return nullptr;
}

}  // namespace

engine::Sprite* Utils::getStudioSprite(engine::Node* node) { return firstOfType<engine::Sprite>(node); }

engine::Armature* Utils::getStudioArmature(engine::Node* node) { return firstOfType<engine::Armature>(node); }

engine::Sprite* Utils::getStudioSpriteFromParent(engine::Node* parent, int tag) {
    return parent ? getStudioSprite(parent->getChildByTag(tag)) : nullptr;
}

engine::Button* Utils::getButton(engine::Node* node, const char* name) {
    // A null name is stopped here because building a std::string from it is undefined.
    return name ? namedOfType<engine::Button>(node, name) : nullptr;
}

engine::LoadingBar* Utils::getStudioLoadingBar(engine::Node* node, const char* name) {
    return name ? namedOfType<engine::LoadingBar>(node, name) : nullptr;
}

engine::Node* Utils::initBtnNodeHandler(engine::Node* parent, int tag, const char* name,
                                        engine::Widget::TouchEventListener handler) {
    engine::Node* child = parent ? parent->getChildByTag(tag) : nullptr;
    // The child is returned even when no button was found in it, so a non-null result does not
    // prove that the handler was attached.
    if (engine::Button* button = getButton(child, name)) button->addTouchEventListener(std::move(handler));
    return child;
}
