// SpriteBatchNode: a node holding one picture whose children are drawn as usual; kept so code written
// against batches of one picture reads as before. It batches nothing: the back ends are fast enough.
#pragma once

#include <string>

#include "engine/media/texture.h"
#include "engine/scene/node.h"

namespace engine {

class SpriteBatchNode : public Node {
public:
    static SpriteBatchNode* create(const std::string& file);
    explicit SpriteBatchNode(Texture* texture) : texture_(texture) {}
    Texture* texture() const { return texture_.get(); }

private:
    RefPtr<Texture> texture_;
};

}  // namespace engine
