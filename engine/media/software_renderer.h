// SoftwareRenderer: the Renderer that draws into pixels in memory with the engine's own span blitter
// (span_blitter.h): for the headless host's screenshots, tests, benchmarks and machines without a GPU.
// Draw calls are queued and drawn when the picture is needed (present, readPixel, savePng), in bands
// of rows on several threads, so what a later opaque full-size copy or clear hides is never drawn.
// Triangles (progress timers, shear, atlas pieces stored turned) are drawn by SDL's software renderer
// on transparent pixels of the same size, taken out as a picture of their own and queued as a copy. It reads no clock and no random numbers; the
// same calls give the same pixels.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/media/band_workers.h"
#include "engine/media/renderer.h"
#include "engine/media/span_blitter.h"

struct SDL_Surface;

namespace engine {

class SdlRenderer;

class SoftwareRenderer : public Renderer {
public:
    // Null (with a log line) when the pixels cannot be had. The view starts at one pixel per design unit.
    // `threads` draw bands of the picture together (0: one per core, up to a few).
    static std::unique_ptr<SoftwareRenderer> create(int width, int height, int threads = 0);
    ~SoftwareRenderer() override;

    Size outputPixels() const override;
    void clear(Color4B color) override;
    void present() override;
    void drawTexture(Texture& texture, const Rect& source, bool rotated, const AffineTransform& world, Size size,
                     Color4B tint, bool flipX = false, bool flipY = false) override;
    void drawTexturedTriangles(Texture& texture, const TexturedVertex* vertices, int count,
                               const AffineTransform& world, Color4B tint) override;
    void fillRect(const AffineTransform& world, const Rect& rect, Color4B color) override;
    void forgetTexture(std::uint64_t textureId) override;

    // Target pixels, counted from the lower-left corner. Transparent black outside the target.
    Color4B readPixel(int x, int y) const;
    // The picture as a PNG; false (with a log line) on failure.
    bool savePng(const std::string& path) const;
    // The picture so far, RGBA32 rows from the top.
    const SDL_Surface& picture() const;

private:
    struct Shape;

    SoftwareRenderer(SDL_Surface* surface, SDL_Surface* sketch, std::unique_ptr<SdlRenderer> sketcher, int threads);
    const PictureCoverage& coverage(const Texture& texture);
    // Queues what `draw` makes SDL draw over the given target pixels.
    void drawShape(const Vec2* corners, int count, const std::function<void(SdlRenderer&)>& draw);
    void finish() const;
    blit::Target target() const;

    SDL_Surface* surface_ = nullptr;           // owned
    SDL_Surface* sketch_ = nullptr;            // owned: transparent but where SDL is drawing a shape
    std::unique_ptr<SdlRenderer> sketcher_;    // SDL's software renderer on sketch_
    mutable std::vector<blit::Command> queued_;
    mutable std::vector<std::unique_ptr<Shape>> shapes_;   // pictures the queue copies
    mutable std::vector<std::vector<std::uint32_t>> bands_;   // per band, the queued commands that touch it
    mutable BandWorkers workers_;
    std::unordered_map<std::uint64_t, PictureCoverage> coverage_;
};

}  // namespace engine
