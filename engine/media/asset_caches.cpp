/*
 * Forwards to the media singletons in turn, sprite frames before textures in both functions, and
 * keeps no state of its own.
 */
#include "engine/media/asset_caches.h"

#include "engine/media/armature_data_cache.h"
#include "engine/media/asset_manifest.h"
#include "engine/media/sprite_frame_cache.h"
#include "engine/media/texture_cache.h"

namespace engine {

void forgetLoadedAssets() {
    SpriteFrameCache::instance().removeSpriteFrames();
    TextureCache::instance().removeAllTextures();
    TextureCache::forgetPlaceholders();
    ArmatureDataCache::instance().removeAll();
    AssetManifest::instance().reset();
}

// The manifest, the armature descriptions and the placeholders are left alone here.
void releaseUnusedPictures() {
    SpriteFrameCache::instance().removeUnusedSpriteFrames();
    TextureCache::instance().removeUnusedTextures();
}

}  // namespace engine
