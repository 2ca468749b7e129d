#include "engine/media/ui_lookup.h"

namespace engine {
namespace {

template <class Match>
Node* findFirst(Node* root, const Match& matches) {
    if (!root) return nullptr;
    if (matches(*root)) return root;
    for (Node* child : root->children()) {
        if (Node* found = findFirst(child, matches)) return found;
    }
    return nullptr;
}

}  // namespace

// The "no tag" value and the empty name are what untagged, unnamed nodes carry, so they match nothing.
Node* findByTag(Node* root, int tag) {
    if (tag == Node::kInvalidTag) return nullptr;
    return findFirst(root, [tag](const Node& node) { return node.tag() == tag; });
}

Node* findByName(Node* root, const std::string& name) {
    if (name.empty()) return nullptr;
    return findFirst(root, [&name](const Node& node) { return node.name() == name; });
}

}  // namespace engine
