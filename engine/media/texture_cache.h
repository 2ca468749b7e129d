// TextureCache: pictures by path, found through engine::Files and decoded by DecodedPictures (PNG, JPEG
// through SDL2_image, or kept from before a fork). A missing file becomes a placeholder texture of the
// size the asset manifest declares (or 64 × 64 with one log line per name when undeclared), so every
// caller gets a texture and nothing downstream checks for null.
// Asynchronous loads decode on the LoadWorkers and finish on the main thread (MainThreadQueue), in the
// order they were asked for.
// It does not talk to any renderer: textures hold pixels, back ends upload them when they draw.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/async_owner.h"
#include "engine/media/texture.h"

namespace engine {

class TextureCache {
public:
    using Completion = std::function<void(Texture*)>;
    static constexpr int kUndeclaredPlaceholderSide = 64;

    static TextureCache& instance();

    // Never null: the picture, or its placeholder.
    Texture* addImage(const std::string& path);
    // The callback runs on the main thread, in a later MainThreadQueue drain, with the cached texture
    // (also when it was already cached, so callers can count completions uniformly).
    void addImageAsync(const std::string& path, Completion done);
    // The same, dropped once `owner` is gone (a layer replaced before its picture came).
    void addImageAsync(const std::string& path, Completion done, AsyncOwner owner);
    std::size_t pendingAsyncLoads() const;

    Texture* textureForKey(const std::string& path) const;   // null when not cached
    std::size_t size() const { return textures_.size(); }
    void removeTexture(Texture* texture);
    void removeTextureForKey(const std::string& path);
    void removeAllTextures();
    void removeUnusedTextures();   // those nobody but the cache holds

    // A placeholder picture: a colour from the label's hash, a thin darker border, the label in small text.
    // Each side is held to 1 .. AssetManifest::kLargestSide pixels, whatever the data asked for.
    static Texture* makePlaceholder(const std::string& label, Size size);
    // How many differently labelled placeholders this process has drawn (the run's summary reports it).
    static std::size_t placeholderCount();
    // Starts that count afresh, for a new run in the same process.
    static void forgetPlaceholders();

    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

private:
    TextureCache();
    ~TextureCache();
    void finishAsync(const std::string& path, SDL_Surface* decoded);
    Texture* placeholderFor(const std::string& path);
    Texture* store(const std::string& path, Texture* texture);

    std::unordered_map<std::string, Texture*> textures_;   // retained
    std::unordered_map<std::string, std::vector<Completion>> waiting_;   // path → callbacks, main thread
    std::set<std::string> reportedMissing_;
};

}  // namespace engine
