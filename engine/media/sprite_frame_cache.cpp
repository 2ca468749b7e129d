/*
 * Looks sprite frames up by name, makes them from the asset manifest on first request and keeps
 * them until they are removed. A frame stored in frames_ carries one reference owned by the cache,
 * so each removal pairs an erase with a release, and a frame someone else still holds lives on
 * after it. A request for an unknown name can be answered with a placeholder, which is not stored.
 */
#include "engine/media/sprite_frame_cache.h"

#include "engine/base/log.h"
#include "engine/media/asset_manifest.h"
#include "engine/media/texture_cache.h"

namespace engine {

SpriteFrameCache& SpriteFrameCache::instance() {
    static SpriteFrameCache cache;
    return cache;
}

SpriteFrameCache::~SpriteFrameCache() { removeSpriteFrames(); }

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& atlasName) {
    const std::vector<std::string>* names = AssetManifest::instance().atlasFrames(atlasName);
    if (!names) {
        log("SpriteFrameCache: atlas \"%s\" is not declared in the asset manifest", atlasName.c_str());
        return false;
    }
    for (const std::string& name : *names) {
        // A name already cached keeps its frame, so one put in through addSpriteFrame is not
        // replaced by the declared one.
        if (!hasSpriteFrame(name)) spriteFrameByName(name);
    }
    return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame) return;
    // Retained before the old entry is released: when the same frame is added again under its own
    // name, that release could otherwise drop its last reference.
    frame->retain();
    auto [it, inserted] = frames_.try_emplace(name, frame);
    if (!inserted) {
        it->second->release();
        it->second = frame;
    }
}

SpriteFrame* SpriteFrameCache::frameFromDeclaration(const std::string& name) {
    const FrameDeclaration* declared = AssetManifest::instance().frame(name);
    if (!declared) return nullptr;
    Texture* texture = TextureCache::instance().addImage(declared->picture);
    if (texture->isPlaceholder()) {
        // The declared rect would cut a meaningless piece out of a placeholder, so the frame gets
        // a picture of its own at the untrimmed size and covers the whole of it, unrotated and
        // without an offset. The rect is taken from the picture made, since makePlaceholder may
        // have rounded or limited the size.
        Texture* own = TextureCache::makePlaceholder(name, declared->originalSize);
        if (!own) return nullptr;
        return SpriteFrame::create(own, Rect{0, 0, own->contentSize().width, own->contentSize().height});
    }
    const Rect bounds{0, 0, texture->contentSize().width, texture->contentSize().height};
    const Rect& r = declared->rect;
    // Touching the border is allowed: in a picture 64 wide, a rect from 32 to 64 passes. A rect
    // beyond it is logged and still used.
    if (r.minX() < 0 || r.minY() < 0 || r.maxX() > bounds.maxX() || r.maxY() > bounds.maxY()) {
        log("SpriteFrameCache: frame \"%s\" reaches outside %s (%.0f x %.0f); its edge reads transparent",
            name.c_str(), declared->picture.c_str(), bounds.size.width, bounds.size.height);
    }
    return SpriteFrame::create(texture, r, declared->rotated, declared->offset, declared->originalSize);
}

SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) {
    if (auto it = frames_.find(name); it != frames_.end()) return it->second;
    SpriteFrame* frame = frameFromDeclaration(name);
    if (frame) addSpriteFrame(frame, name);
    return frame;
}

SpriteFrame* SpriteFrameCache::spriteFrameOrPlaceholder(const std::string& name) {
    if (SpriteFrame* frame = spriteFrameByName(name)) return frame;
    if (reportedMissing_.insert(name).second) {
        log("SpriteFrameCache: sprite frame \"%s\" is not declared in the asset manifest; drawing a %d x %d "
            "placeholder", name.c_str(), TextureCache::kUndeclaredPlaceholderSide,
            TextureCache::kUndeclaredPlaceholderSide);
    }
    const float side = TextureCache::kUndeclaredPlaceholderSide;
    // Made afresh on each call and not cached, so a frame added under this name later is found
    // first.
    Texture* texture = TextureCache::makePlaceholder(name, {side, side});
    return texture ? SpriteFrame::create(texture, Rect{0, 0, side, side}) : nullptr;
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& atlasName) {
    const std::vector<std::string>* names = AssetManifest::instance().atlasFrames(atlasName);
    if (!names) return;
    for (const std::string& name : *names) {
        auto it = frames_.find(name);
        if (it == frames_.end()) continue;
        it->second->release();
        frames_.erase(it);
    }
}

void SpriteFrameCache::removeSpriteFrames() {
    // The map is emptied before the first release, so code run by a frame's destruction finds no
    // entry that has already been released.
    auto all = std::move(frames_);
    frames_.clear();
    for (auto& [name, frame] : all) frame->release();
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    for (auto it = frames_.begin(); it != frames_.end();) {
        // A count of 1 is the cache's own reference.
        if (it->second->refCount() == 1) {
            it->second->release();
            it = frames_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
