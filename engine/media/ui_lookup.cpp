#include "engine/media/ui_lookup.h"

namespace engine {
namespace {

template <class Match>
const Node* findFirst(const Node* root, const Match& matches) {
    if (!root) return nullptr;
    if (matches(*root)) return root;
    for (const Node* child : root->children()) {
        if (const Node* found = findFirst(child, matches)) return found;
    }
    return nullptr;
}

}  // namespace

// The "no tag" value and the empty name are what untagged, unnamed nodes carry, so they match nothing.
const Node* findByTag(const Node* root, int tag) {
    if (tag == Node::kInvalidTag) return nullptr;
    return findFirst(root, [tag](const Node& node) { return node.tag() == tag; });
}

const Node* findByName(const Node* root, const std::string& name) {
    if (name.empty()) return nullptr;
    return findFirst(root, [&name](const Node& node) { return node.name() == name; });
}

// A node found under a root the caller may change may be changed too.
Node* findByTag(Node* root, int tag) {
    return const_cast<Node*>(findByTag(static_cast<const Node*>(root), tag));
}

Node* findByName(Node* root, const std::string& name) {
    return const_cast<Node*>(findByName(static_cast<const Node*>(root), name));
}

}  // namespace engine
