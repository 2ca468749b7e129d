/*
 * Wraps the cached texture for a path in a node, loading it when absent.
 */
#include "engine/media/sprite_batch_node.h"

#include "engine/media/texture_cache.h"

namespace engine {

SpriteBatchNode* SpriteBatchNode::create(const std::string& file) {
    return createObject<SpriteBatchNode>(TextureCache::instance().addImage(file));
}

}  // namespace engine
