// The battle HUD's layout file and lookups in the tree it builds.
#pragma once

#include <string>

#include "engine/scene/node.h"

namespace vk {

// The node tree of a layout file; an empty node, with a log line, when the file cannot be read, so the
// battle still starts (without its HUD).
engine::Node* loadBattleLayout(const std::string& path);

// Depth-first below root (root itself excluded); null when absent or when root is null.
engine::Node* findNodeByTag(engine::Node* root, int tag);
engine::Node* findNodeByName(engine::Node* root, const std::string& name);

// The node itself when it is of type T, else the first such node below it.
template <class T>
T* findFirstOfType(engine::Node* root) {
    if (!root) return nullptr;
    if (auto* found = dynamic_cast<T*>(root)) return found;
    for (engine::Node* child : root->children()) {
        if (T* found = findFirstOfType<T>(child)) return found;
    }
    return nullptr;
}

}  // namespace vk
