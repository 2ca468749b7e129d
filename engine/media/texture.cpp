/*
 * Takes over a decoded surface, brings it to one pixel layout and numbers the resulting texture.
 * That number is what the renderer is told when the texture dies, so uploads can be matched
 * without the pointer.
 */
#include "engine/media/texture.h"

#include <SDL.h>

#include <atomic>

#include "engine/media/renderer.h"

namespace engine {
namespace {

std::atomic<std::uint64_t> nextTextureId{1};

}  // namespace

Texture* Texture::createWithSurface(SDL_Surface* surface, const std::string& key, bool placeholder) {
    if (!surface) return nullptr;
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        // The input is freed even when conversion fails, so callers must not touch it after the
        // call.
        SDL_FreeSurface(surface);
        if (!rgba) return nullptr;
        surface = rgba;
    }
    Texture* texture = new Texture(surface, key, placeholder);
    texture->autorelease();
    return texture;
}

Texture::Texture(SDL_Surface* surface, std::string key, bool placeholder)
    : surface_(surface), key_(std::move(key)), id_(nextTextureId++), width_(surface->w), height_(surface->h),
      placeholder_(placeholder) {}

Texture::~Texture() {
    Renderer::textureDestroyed(id_);
    SDL_FreeSurface(surface_);
}

Color4B Texture::pixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    // Rows are stepped by pitch, since a surface may pad them beyond width * 4 bytes.
    const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
    const std::uint8_t* p = row + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

}  // namespace engine
