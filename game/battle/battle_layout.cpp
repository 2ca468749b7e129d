/*
 * Gives the battle an empty root node for its HUD and searches node trees by tag or name. Both
 * searches test a child, then its whole subtree, before moving on to the next sibling.
 */
#include "game/battle/battle_layout.h"

#include "engine/base/log.h"

namespace vk {

engine::Node* loadBattleLayout(const std::string& path) {
    engine::log("GameScene: the layout \"%s\" cannot be read yet; the battle starts without its HUD", path.c_str());
    return engine::Node::create();
}

engine::Node* findNodeByTag(engine::Node* root, int tag) {
    if (!root) return nullptr;
    for (engine::Node* child : root->children()) {
        if (child->tag() == tag) return child;
        // With duplicate tags, a match deep under the first child wins over a second child that
        // matches directly.
        if (engine::Node* found = findNodeByTag(child, tag)) return found;
    }
    return nullptr;
}

engine::Node* findNodeByName(engine::Node* root, const std::string& name) {
    if (!root) return nullptr;
    for (engine::Node* child : root->children()) {
        if (child->name() == name) return child;
        if (engine::Node* found = findNodeByName(child, name)) return found;
    }
    return nullptr;
}

}  // namespace vk
