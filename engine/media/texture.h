// Texture: one decoded picture in memory (RGBA pixels), shared through reference counts. It is not tied
// to any renderer: each back end uploads it on first draw and forgets the upload when the texture dies.
// A placeholder texture stands in for a picture whose file is missing; it draws like any other.
// Immutable once made, so a cached upload never goes stale.
#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/geometry.h"
#include "engine/scene/ref.h"

struct SDL_Surface;

namespace engine {

class Texture : public Ref {
public:
    // Takes ownership of the surface (converted to RGBA32 if it is not already). Null for a null surface.
    static Texture* createWithSurface(SDL_Surface* surface, const std::string& key, bool placeholder = false);

    const std::string& key() const { return key_; }   // the path it was asked for, or a made-up name
    std::uint64_t id() const { return id_; }          // unique for the process; never reused
    int pixelsWide() const { return width_; }
    int pixelsHigh() const { return height_; }
    Size contentSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    bool isPlaceholder() const { return placeholder_; }
    SDL_Surface* surface() const { return surface_; }
    Color4B pixelAt(int x, int y) const;               // texture pixels, y down; transparent outside

    Texture(SDL_Surface* surface, std::string key, bool placeholder);
    ~Texture() override;

private:
    SDL_Surface* surface_ = nullptr;
    std::string key_;
    std::uint64_t id_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool placeholder_ = false;
};

}  // namespace engine
