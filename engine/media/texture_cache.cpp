/*
 * Keeps one texture per path, loaded at once or through worker threads, and draws a placeholder
 * when the file is missing or will not decode. Both ways of loading end in store(), which takes
 * the cache's reference. An asynchronous request adds its callback to waiting_; the first one for
 * a path starts the load, and finishAsync() on the main thread stores the texture and calls the
 * waiting callbacks in order. textures_ and waiting_ have no lock, so a worker only decodes and
 * hands the surface over in a DecodedPicture.
 */
#include "engine/media/texture_cache.h"

#include <SDL.h>
#include <SDL_image.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "engine/base/asset_source.h"
#include "engine/base/log.h"
#include "engine/base/main_thread_queue.h"
#include "engine/media/asset_manifest.h"
#include "engine/media/decoded_pictures.h"
#include "engine/media/font_cache.h"
#include "engine/media/label.h"
#include "engine/media/load_workers.h"

namespace engine {
namespace {

constexpr int kOwnMappingFrom = 128 * 1024;   // glibc's own starting threshold

// A 32-bit FNV-1a hash, so a name gets the same placeholder colour in every run. The bytes are
// read as unsigned, which keeps those above 127 from being sign-extended into the upper bits.
std::uint32_t nameHash(const std::string& name) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

std::string baseName(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void fill(SDL_Surface* s, int x, int y, int w, int h, Color4B c) {
    const SDL_Rect r{x, y, w, h};
    SDL_FillRect(s, &r, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
}

// The largest font size (down to 7 points) whose text fits the width; the smallest when none does.
SDL_Surface* fittedText(const std::string& text, int width, int height) {
    // A height of 30 starts at 10 points, a height of 64 at the upper limit of 14. The 4 pixels
    // taken off the width below leave 2 free on each side.
    int points = std::clamp(height / 3, 7, 14);
    while (points > 7 && FontCache::instance().measureLine(text, "", points).width > width - 4) --points;
    return FontCache::instance().renderWhite(text, "", points, 0, TextHAlignment::Left);
}

std::set<std::string>& placeholderLabels() {
    static std::set<std::string> labels;
    return labels;
}

// A decoded picture on its way to the main thread: freed with the task when the task never runs (a
// cleared queue, or one still holding it at exit).
class DecodedPicture {
public:
    explicit DecodedPicture(SDL_Surface* surface) : surface_(surface) {}
    ~DecodedPicture() { SDL_FreeSurface(surface_); }
    DecodedPicture(const DecodedPicture&) = delete;
    DecodedPicture& operator=(const DecodedPicture&) = delete;
    // Hands the surface to the caller and leaves null behind, so the destructor then frees
    // nothing. A failed decode is carried as null in the same way.
    SDL_Surface* take() { return std::exchange(surface_, nullptr); }

private:
    SDL_Surface* surface_;
};

}  // namespace

TextureCache& TextureCache::instance() {
    static TextureCache cache;
    return cache;
}

// The workers are made first, so they outlive the cache and never finish a job for a cache that is gone.
TextureCache::TextureCache() {
    LoadWorkers::instance();
    // The decoders are set up here, before this cache gives any worker a picture to decode.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    // Decoded pictures are large and are made on several threads and freed on the main one. With a fixed
    // threshold each gets a mapping of its own that goes back to the system when freed; the threshold glibc
    // would raise after the first such free leaves them in the threads' arenas, which keep the pages.
    mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom);
}

TextureCache::~TextureCache() {
    for (auto& [path, texture] : textures_) texture->release();
}

Texture* TextureCache::makePlaceholder(const std::string& label, Size size) {
    // NaN would pass through clamp and has no defined rounding, so a side that is not finite
    // becomes 1. A side of 0 also becomes 1, and 12.6 becomes 13.
    const auto side = [](float wanted) {
        return static_cast<int>(std::lround(std::clamp(std::isfinite(wanted) ? wanted : 1.0f, 1.0f,
                                                       AssetManifest::kLargestSide)));
    };
    const int w = side(size.width);
    const int h = side(size.height);
    placeholderLabels().insert(label);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    const std::uint32_t hash = nameHash(label);
    // Each channel takes 7 bits of the hash and lies in 64..191; the edge, at a third of that,
    // lies in 21..63. The label's grey of 16 is therefore darker than both.
    const Color4B body{static_cast<std::uint8_t>(64 + (hash & 0x7f)), static_cast<std::uint8_t>(64 + ((hash >> 8) & 0x7f)),
                       static_cast<std::uint8_t>(64 + ((hash >> 16) & 0x7f)), 255};
    const Color4B edge{static_cast<std::uint8_t>(body.r / 3), static_cast<std::uint8_t>(body.g / 3),
                       static_cast<std::uint8_t>(body.b / 3), 255};
    fill(s, 0, 0, w, h, body);
    const int t = std::min({w, h}) >= 32 ? 2 : 1;
    fill(s, 0, 0, w, t, edge);
    fill(s, 0, h - t, w, t, edge);
    fill(s, 0, 0, t, h, edge);
    fill(s, w - t, 0, t, h, edge);
    if (SDL_Surface* text = fittedText(label, w, h)) {
        SDL_SetSurfaceBlendMode(text, SDL_BLENDMODE_BLEND);
        SDL_SetSurfaceColorMod(text, 16, 16, 16);
        // A label larger than the picture gets a negative position, and the blit clips it evenly:
        // 60 pixels of text on a width of 40 start at -10.
        SDL_Rect at{(w - text->w) / 2, (h - text->h) / 2, text->w, text->h};
        SDL_BlitSurface(text, nullptr, s, &at);
        SDL_FreeSurface(text);
    }
    return Texture::createWithSurface(s, "placeholder:" + label, true);
}

std::size_t TextureCache::placeholderCount() { return placeholderLabels().size(); }

void TextureCache::forgetPlaceholders() { placeholderLabels().clear(); }

Texture* TextureCache::placeholderFor(const std::string& path) {
    // Only the file name is used as the label, so "a/ok.png" and "b/ok.png" look alike at equal
    // sizes and count as one placeholder.
    if (auto declared = AssetManifest::instance().pictureSize(path)) return makePlaceholder(baseName(path), *declared);
    if (reportedMissing_.insert(path).second) {
        log("TextureCache: picture \"%s\" is missing and not declared in the asset manifest; drawing a %d x %d "
            "placeholder", path.c_str(), kUndeclaredPlaceholderSide, kUndeclaredPlaceholderSide);
    }
    const float side = kUndeclaredPlaceholderSide;
    return makePlaceholder(baseName(path), {side, side});
}

// Callers must first check that the path is not cached: the assignment below does not release an
// entry it replaces. Placeholders skip the size comparison because rounding and limits can make
// them differ from the declared size.
Texture* TextureCache::store(const std::string& path, Texture* texture) {
    const auto declared = AssetManifest::instance().pictureSize(path);
    if (declared && !texture->isPlaceholder() && !(*declared == texture->contentSize())) {
        log("TextureCache: %s is %d x %d but declared %.0f x %.0f in the asset manifest; using the file's size",
            path.c_str(), texture->pixelsWide(), texture->pixelsHigh(), declared->width, declared->height);
    }
    texture->retain();
    textures_[path] = texture;
    return texture;
}

Texture* TextureCache::addImage(const std::string& path) {
    if (Texture* cached = textureForKey(path)) return cached;
    const std::string full = assets().locate(path);
    // The placeholder is cached like a picture, so the file is not looked for again until the
    // entry is removed.
    if (full.empty()) return store(path, placeholderFor(path));
    SDL_Surface* decoded = DecodedPictures::decodeRgba(full);
    if (!decoded) {
        log("TextureCache: cannot decode %s: %s", full.c_str(), IMG_GetError());
        return store(path, placeholderFor(path));
    }
    Texture* texture = Texture::createWithSurface(decoded, path);
    return store(path, texture ? texture : placeholderFor(path));
}

void TextureCache::addImageAsync(const std::string& path, Completion done, AsyncOwner owner) {
    // Only the callback is tied to the owner. The load itself goes on and still fills the cache.
    addImageAsync(path, tiedTo(std::move(owner), std::move(done)));
}

void TextureCache::addImageAsync(const std::string& path, Completion done) {
    if (Texture* cached = textureForKey(path)) {
        // The posted task holds its own reference, because the texture may be removed from the
        // cache before the queue is drained.
        RefPtr<Texture> keep(cached);
        MainThreadQueue::instance().post([keep, done = std::move(done)] {
            if (done) done(keep.get());
        });
        return;
    }
    // The first callback for a path starts the load; later ones join the list and return. An empty
    // callback is stored too, since the size of the list is what shows that a load is under way.
    auto& callbacks = waiting_[path];
    callbacks.push_back(std::move(done));
    if (callbacks.size() > 1) return;
    const std::string fullPath = assets().locate(path);
    if (fullPath.empty()) {
        // The second function drops the waiting entry without calling anyone. If the entry stayed
        // when no finish was coming, later requests would join it and no load would start.
        MainThreadQueue::instance().post([this, path] { finishAsync(path, nullptr); },
                                         [this, path] { waiting_.erase(path); });
        return;
    }
    LoadWorkers::instance().submit([this, path, fullPath]() -> LoadWorkers::Finished {
        // The error text has to be fetched on this thread too, because SDL keeps the last error
        // per thread.
        SDL_Surface* decoded = DecodedPictures::decodeRgba(fullPath);
        // Logged on the main thread, so the log's order does not depend on the workers' timing.
        std::string failure = decoded ? std::string() : fullPath + ": " + IMG_GetError();
        // Shared so that the function holding it can be copied while the surface keeps a single
        // owner.
        auto held = std::make_shared<DecodedPicture>(decoded);
        return {[this, path, held, failure = std::move(failure)] {
                    if (!failure.empty()) log("TextureCache: cannot decode %s", failure.c_str());
                    finishAsync(path, held->take());
                },
                [this, path] { waiting_.erase(path); }};
    });
}

// Counts paths, not callbacks: three requests for one picture are one pending load.
std::size_t TextureCache::pendingAsyncLoads() const { return waiting_.size(); }

// Takes ownership of the surface, null when there is none. If addImage cached the path in the
// meantime, that texture wins and the new pixels are freed, so the callbacks get the cached
// object.
void TextureCache::finishAsync(const std::string& path, SDL_Surface* decoded) {
    RefPtr<Texture> texture(textureForKey(path));
    if (texture) {
        SDL_FreeSurface(decoded);
    } else {
        Texture* made = decoded ? Texture::createWithSurface(decoded, path) : nullptr;
        texture = store(path, made ? made : placeholderFor(path));
    }
    // Taken out of the map before the callbacks run: one that asks for a picture again may change
    // waiting_ without disturbing this loop. The local reference keeps the texture alive even if a
    // callback removes it from the cache.
    auto node = waiting_.extract(path);
    if (node.empty()) return;
    for (auto& done : node.mapped()) {
        if (done) done(texture.get());
    }
}

Texture* TextureCache::textureForKey(const std::string& path) const {
    auto it = textures_.find(path);
    return it == textures_.end() ? nullptr : it->second;
}

// Searches by pointer, as the texture's key need not be the path it is stored under. A texture
// that is not cached changes nothing.
void TextureCache::removeTexture(Texture* texture) {
    for (auto it = textures_.begin(); it != textures_.end(); ++it) {
        if (it->second == texture) {
            it->second->release();
            textures_.erase(it);
            return;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& path) {
    auto it = textures_.find(path);
    if (it == textures_.end()) return;
    it->second->release();
    textures_.erase(it);
}

void TextureCache::removeAllTextures() {
    // Emptied first, for a release may destroy a texture and run other code while this loop is
    // going.
    auto all = std::move(textures_);
    textures_.clear();
    for (auto& [path, texture] : all) texture->release();
}

void TextureCache::removeUnusedTextures() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second->refCount() == 1) {
            it->second->release();
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
