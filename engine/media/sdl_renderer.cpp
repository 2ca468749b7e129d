/*
 * Draws by handing planned copies, triangles and fills to an SDL_Renderer. drawTexture asks
 * planCopy what to do, gets the picture's SDL texture from upload, which makes it on first use,
 * and sets tint and blending before each copy. The fills rely on the renderer's blend mode staying
 * on between calls. Reading back goes through readPixel or snapshot, which flush SDL's batched
 * drawing first, and savePng encodes what snapshot returns.
 */
#include "engine/media/sdl_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/base/log.h"
#include "engine/media/copy_plan.h"
#include "engine/media/png_writer.h"
#include "engine/media/texture.h"

namespace engine {
namespace {

SDL_Color toSdl(Color4B c) { return {c.r, c.g, c.b, c.a}; }

// A picture without a single see-through pixel is copied, not blended, when drawn at full opacity: the
// same pixels for a fraction of the work (a full-screen background above all).
bool everyPixelOpaque(SDL_Surface* surface) {
    const SDL_PixelFormat* format = surface->format;
    // Without an alpha mask, pixels of 3 or 4 bytes cannot be see-through. Smaller ones may be
    // palette indices, whose palette can hold transparent colours, so they count as not opaque.
    if (format->Amask == 0) return format->BytesPerPixel == 3 || format->BytesPerPixel == 4;
    // Answering false for a surface that needs locking costs only speed: the picture is then
    // blended, which draws opaque pixels the same.
    if (format->BytesPerPixel != 4 || SDL_MUSTLOCK(surface)) return false;
    const Uint32 mask = format->Amask;
    for (int y = 0; y < surface->h; ++y) {
        // Rows are stepped by the pitch in bytes, which can be larger than the width times 4.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                                          static_cast<std::ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            if ((row[x] & mask) != mask) return false;
        }
    }
    return true;
}

}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::createForWindow(SDL_Window* window) {
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!r) {
        log("SdlRenderer: no accelerated renderer (%s); using the software one", SDL_GetError());
        r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!r) {
        log("Error!!! SdlRenderer: cannot create a renderer for the window: %s", SDL_GetError());
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(r, nullptr, false));
}

std::unique_ptr<SdlRenderer> SdlRenderer::createOffscreen(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    // ARGB8888 is the format SDL's blitters are fastest at (about twice RGBA32 in the render benchmark).
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        log("Error!!! SdlRenderer: cannot make a %d x %d surface: %s", width, height, SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<SdlRenderer> made = createOnSurface(surface);
    if (!made) {
        SDL_FreeSurface(surface);
        return nullptr;
    }
    // Set only once the renderer exists: when createOnSurface fails, the surface is freed above,
    // and after success the destructor frees it, so it is never freed twice.
    made->ownsSurface_ = true;
    return made;
}

std::unique_ptr<SdlRenderer> SdlRenderer::createOnSurface(SDL_Surface* surface) {
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    if (!r) {
        log("Error!!! SdlRenderer: cannot make a software renderer: %s", SDL_GetError());
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(r, surface, false));
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface, bool ownsSurface)
    : renderer_(renderer), surface_(surface), ownsSurface_(ownsSurface) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlRenderer::~SdlRenderer() {
    // The textures belong to the SDL renderer, so they go before it, and the surface goes last
    // because a software renderer draws into it.
    for (auto& [id, uploaded] : uploads_) SDL_DestroyTexture(uploaded.texture);
    SDL_DestroyRenderer(renderer_);
    if (ownsSurface_) SDL_FreeSurface(surface_);
}

Size SdlRenderer::outputPixels() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void SdlRenderer::clear(Color4B color) {
    // Blending is switched off so the colour's alpha is taken as it is, and back on afterwards
    // because fillRect does not set the mode itself.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlRenderer::present() { SDL_RenderPresent(renderer_); }

const SdlRenderer::Upload* SdlRenderer::upload(Texture& texture) {
    // The returned pointer stays good while other textures are added, since an unordered_map does
    // not move its elements when it grows; it ends when forgetTexture erases the entry.
    if (auto it = uploads_.find(texture.id()); it != uploads_.end()) return &it->second;
    SDL_Texture* made = SDL_CreateTextureFromSurface(renderer_, texture.surface());
    if (!made) {
        log("Error!!! SdlRenderer: cannot upload %s: %s", texture.key().c_str(), SDL_GetError());
        // Nothing is stored on failure, so the next draw of this texture tries the upload again.
        return nullptr;
    }
    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
    // The opacity scan reads every pixel, so it is done once here and its answer kept with the
    // upload.
    return &(uploads_[texture.id()] = Upload{made, everyPixelOpaque(texture.surface())});
}

void SdlRenderer::forgetTexture(std::uint64_t textureId) {
    auto it = uploads_.find(textureId);
    // Every live renderer is told of every dying texture, so an id that was never drawn here is
    // normal.
    if (it == uploads_.end()) return;
    SDL_DestroyTexture(it->second.texture);
    uploads_.erase(it);
}

void SdlRenderer::drawTexture(Texture& texture, const Rect& source, bool rotated, const AffineTransform& world,
                              Size size, Color4B tint, bool flipX, bool flipY) {
    const CopyPlan plan = planCopy(texture, source, rotated, world, size, tint, flipX, flipY);
    // Nothing also stands for a picture planCopy has already drawn as triangles, so going on would
    // draw it twice.
    if (plan.kind == CopyPlan::Kind::Nothing) return;
    const Upload* up = upload(texture);
    if (!up) return;
    SDL_Texture* uploaded = up->texture;
    const SDL_Rect src{plan.source.x, plan.source.y, plan.source.w, plan.source.h};
    const SDL_FRect dst{plan.dest.minX(), plan.dest.minY(), plan.dest.size.width, plan.dest.size.height};
    const auto flip = static_cast<SDL_RendererFlip>((plan.flipX ? SDL_FLIP_HORIZONTAL : 0) |
                                                    (plan.flipY ? SDL_FLIP_VERTICAL : 0));
    // Colour and alpha modulation are state of the SDL texture, which all draws of this picture
    // share, so both are set anew each time, even for a white tint.
    SDL_SetTextureColorMod(uploaded, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(uploaded, tint.a);
    if (plan.kind == CopyPlan::Kind::Turned) {
        // Blended even when opaque: the corners a turn uncovers must stay as they were.
        SDL_SetTextureBlendMode(uploaded, SDL_BLENDMODE_BLEND);
        // The null centre makes SDL turn the picture around the middle of dst.
        SDL_RenderCopyExF(renderer_, uploaded, &src, &dst, plan.angle, nullptr, flip);
        return;
    }
    // Upright pictures (most of a frame) go through SDL's blitters, many times faster in software than
    // the triangle rasteriser.
    SDL_SetTextureBlendMode(uploaded, up->opaque && tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // The software back end takes a slow path for any copy with flips, even with none asked for.
    if (flip == SDL_FLIP_NONE) {
        SDL_RenderCopyF(renderer_, uploaded, &src, &dst);
    } else {
        SDL_RenderCopyExF(renderer_, uploaded, &src, &dst, 0, nullptr, flip);
    }
}

void SdlRenderer::drawTexturedTriangles(Texture& texture, const TexturedVertex* vertices, int count,
                                        const AffineTransform& world, Color4B tint) {
    if (tint.a == 0 || count < 3) return;
    const Upload* up = upload(texture);
    if (!up) return;
    SDL_Texture* uploaded = up->texture;
    // An earlier opaque copy may have left this texture's blending off. The modulation it left
    // does not matter: SDL_RenderGeometry ignores it and takes the tint from the vertices.
    SDL_SetTextureBlendMode(uploaded, SDL_BLENDMODE_BLEND);
    std::vector<SDL_Vertex> out(static_cast<std::size_t>(count));
    const SDL_Color colour = toSdl(tint);
    for (int i = 0; i < count; ++i) {
        // Positions go from node space through the world transform and the view to pixels; texture
        // coordinates are already in the 0..1 range SDL expects.
        const Vec2 p = toPixels(world.apply(vertices[i].position));
        out[static_cast<std::size_t>(i)] = {{p.x, p.y}, colour, {vertices[i].uv.x, vertices[i].uv.y}};
    }
    // SDL refuses a vertex count that is not a multiple of three, so an incomplete last triangle
    // is left out: 8 vertices draw 6.
    SDL_RenderGeometry(renderer_, uploaded, out.data(), count - count % 3, nullptr, 0);
}

void SdlRenderer::fillRect(const AffineTransform& world, const Rect& rect, Color4B color) {
    if (color.a == 0) return;
    // Without these two terms the rectangle's sides stay parallel to the target's and a plain fill
    // will do. A quarter turn has them too and takes the triangles below.
    if (world.b == 0 && world.c == 0) {
        const Vec2 p0 = toPixels(world.apply(rect.origin));
        const Vec2 p1 = toPixels(world.apply(Vec2{rect.maxX(), rect.maxY()}));
        // The flip of y, or a mirroring transform, swaps the corners, hence the minimum and the
        // absolute difference. On a target 600 high with no scaling, the rectangle at (10, 20) of
        // 30 x 40 has corners (10, 580) and (40, 540), giving a box at (10, 540) of 30 x 40.
        const SDL_FRect r{std::min(p0.x, p1.x), std::min(p0.y, p1.y), std::abs(p1.x - p0.x), std::abs(p1.y - p0.y)};
        SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
        SDL_RenderFillRectF(renderer_, &r);
        return;
    }
    const Vec2 corners[4] = {{rect.minX(), rect.maxY()}, {rect.maxX(), rect.maxY()}, {rect.maxX(), rect.minY()},
                             {rect.minX(), rect.minY()}};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = toPixels(world.apply(corners[i]));
        v[i] = {{p.x, p.y}, toSdl(color), {0, 0}};
    }
    // The corners run around the rectangle, so these two triangles share the diagonal from 0 to 2
    // and cover it once, without overlap.
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, nullptr, v, 4, indices, 6);
}

Color4B SdlRenderer::readPixel(int x, int y) const {
    const Size out = outputPixels();
    // Memory rows count from the top: on a target 600 high, y 0 is row 599. A y of 600 or more
    // gives a negative row, caught by the next line.
    const int row = static_cast<int>(out.height) - 1 - y;
    if (x < 0 || y < 0 || x >= static_cast<int>(out.width) || row < 0) return {0, 0, 0, 0};
    // SDL collects draw calls into batches; without the flush the pixel could be read before they
    // are carried out.
    SDL_RenderFlush(renderer_);
    std::uint8_t p[4] = {0, 0, 0, 0};
    if (surface_) {
        const auto* line = static_cast<const std::uint8_t*>(surface_->pixels) + row * surface_->pitch;
        Uint32 value = 0;
        // Reads a whole four-byte pixel, so the surface must be 32-bit. SDL_GetRGBA then sorts the
        // channels by the surface's own format, ARGB8888 included.
        std::memcpy(&value, line + x * 4, 4);
        SDL_GetRGBA(value, surface_->format, &p[0], &p[1], &p[2], &p[3]);
    } else {
        const SDL_Rect one{x, row, 1, 1};
        // RGBA32 means the bytes R, G, B, A in memory order on any machine, so they land in p
        // directly.
        SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_RGBA32, p, 4);
    }
    return {p[0], p[1], p[2], p[3]};
}

SDL_Surface* SdlRenderer::snapshot(bool& owned) const {
    SDL_RenderFlush(renderer_);
    // Tells the caller whether to free the result: a read-back copy is the caller's, while the
    // renderer's own target must be left alone.
    owned = surface_ == nullptr;
    if (surface_) return surface_;
    const Size out = outputPixels();
    SDL_Surface* copy = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(out.width), static_cast<int>(out.height),
                                                       32, SDL_PIXELFORMAT_RGBA32);
    if (!copy) return nullptr;
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, copy->pixels, copy->pitch) != 0) {
        SDL_FreeSurface(copy);
        return nullptr;
    }
    return copy;
}

bool SdlRenderer::savePng(const std::string& path) const {
    bool owned = false;
    SDL_Surface* shot = snapshot(owned);
    if (!shot) {
        log("Error!!! SdlRenderer: cannot read the picture back for %s: %s", path.c_str(), SDL_GetError());
        return false;
    }
    std::string error;
    const bool ok = writePng(shot, path, error);
    if (!ok) log("Error!!! SdlRenderer: cannot save %s: %s", path.c_str(), error.c_str());
    if (owned) SDL_FreeSurface(shot);
    return ok;
}

}  // namespace engine
