// SdlRenderer: the Renderer on SDL2's SDL_Renderer, for the window. Upright pictures and fills are
// plain copies, turned ones without shear a rotated copy, everything else (shear, atlas pieces stored
// turned, progress timers) textured triangles (SDL_RenderGeometry); copy_plan.h decides which. Besides a
// window (accelerated, falling back to SDL's software renderer) it draws with SDL's software renderer
// into a surface: its own offscreen one (what the engine's blitter is checked against), or one it is
// handed (where the SoftwareRenderer has SDL draw its triangles). Textures are uploaded on first draw
// and kept per renderer. It reads no clock and no random numbers.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/media/renderer.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

class SdlRenderer : public Renderer {
public:
    // Null (with a log line) when SDL cannot make a renderer for the window.
    static std::unique_ptr<SdlRenderer> createForWindow(SDL_Window* window);
    // An offscreen target of whole pixels; the view starts at one pixel per design unit.
    static std::unique_ptr<SdlRenderer> createOffscreen(int width, int height);
    // SDL's software renderer drawing into a surface someone else owns and keeps alive.
    static std::unique_ptr<SdlRenderer> createOnSurface(SDL_Surface* surface);
    ~SdlRenderer() override;

    Size outputPixels() const override;
    void clear(Color4B color) override;
    void present() override;
    void drawTexture(Texture& texture, const Rect& source, bool rotated, const AffineTransform& world, Size size,
                     Color4B tint, bool flipX = false, bool flipY = false) override;
    void drawTexturedTriangles(Texture& texture, const TexturedVertex* vertices, int count,
                               const AffineTransform& world, Color4B tint) override;
    void fillRect(const AffineTransform& world, const Rect& rect, Color4B color) override;
    void forgetTexture(std::uint64_t textureId) override;

    // Target pixels, counted from the lower-left corner (as design units are on an offscreen target of
    // the design size). Transparent black outside the target.
    Color4B readPixel(int x, int y) const;
    // The current target contents as a PNG; false (with a log line) on failure.
    bool savePng(const std::string& path) const;
    bool isOffscreen() const { return surface_ != nullptr; }
    std::size_t uploadedTextureCount() const { return uploads_.size(); }

private:
    struct Upload {
        SDL_Texture* texture = nullptr;
        bool opaque = false;   // every pixel has full alpha
    };

    SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface, bool ownsSurface);
    const Upload* upload(Texture& texture);
    // The current target as a surface: the offscreen surface itself, or an RGBA32 copy read back.
    SDL_Surface* snapshot(bool& owned) const;

    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;   // offscreen target
    bool ownsSurface_ = false;
    std::unordered_map<std::uint64_t, Upload> uploads_;
};

}  // namespace engine
