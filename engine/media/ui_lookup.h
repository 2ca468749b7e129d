// Lookups in a UI layout's widget tree: by tag or by name, anywhere below a root (the root included),
// depth first in the children's drawing order, so the first match is the one a designer sees listed
// first. Typed forms return null when the match is of another type, rather than a later match.
// Depends only on the scene core's Node; it keeps no index, so it stays right after the tree changes.
#pragma once

#include <string>

#include "engine/scene/node.h"
#include "engine/scene/node_cast.h"

namespace engine {

// Null when root is null or nothing matches. The const forms look in a tree its reader may not change.
Node* findByTag(Node* root, int tag);
Node* findByName(Node* root, const std::string& name);
const Node* findByTag(const Node* root, int tag);
const Node* findByName(const Node* root, const std::string& name);

template <class T>
T* findByTag(Node* root, int tag) {
    return dynamic_cast<T*>(findByTag(root, tag));
}

template <class T>
T* findByName(Node* root, const std::string& name) {
    return dynamic_cast<T*>(findByName(root, name));
}

// The node itself when it is a T, else the first T below it (a holder node and what it holds).
template <class T>
T* findFirstOfType(Node* root) {
    if (!root) return nullptr;
    if (T* self = nodeCast<T>(root)) return self;
    for (Node* child : root->children()) {
        if (T* found = findFirstOfType<T>(child)) return found;
    }
    return nullptr;
}

}  // namespace engine
