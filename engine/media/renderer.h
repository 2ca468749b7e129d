// Renderer: the drawing interface the scene graph talks to. Everything arrives in design units (y up)
// with a world transform; the renderer maps design units to its pixels once, through its view.
// Back ends live elsewhere (sdl_renderer.h); this header knows nothing of SDL so game code can include it.
// It keeps no scene state and never draws on its own: Director::drawScene walks the tree into it.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/scene/geometry.h"
#include "engine/scene/ref.h"

namespace engine {

class Director;
class Texture;
struct CopyPlan;

// How design units land on the target: pixel = design × scale + offset, then rows flipped so y grows up.
struct RenderView {
    float scaleX = 1;
    float scaleY = 1;
    float offsetX = 0;
    float offsetY = 0;

    // The same mapping the director uses for touches (its canvas centred in its frame).
    static RenderView fromDirector(const Director& director);
};

// One corner of a textured triangle: position in the node's space, texture coordinates in 0..1.
struct TexturedVertex {
    Vec2 position;
    Vec2 uv;
};

enum class TextAlign { Left = 0, Center = 1, Right = 2 };

class Renderer {
public:
    Renderer();
    virtual ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    void setView(const RenderView& view) { view_ = view; }
    const RenderView& view() const { return view_; }
    virtual Size outputPixels() const = 0;

    virtual void clear(Color4B color) = 0;
    virtual void present() = 0;

    // A picture (or a piece of it) stretched over `size`, from (0, 0) to (size.width, size.height) in the
    // node space given by `world`. `source` is in texture pixels with y down, as pictures are stored;
    // `rotated` means the piece is stored turned 90° clockwise (atlas packing). `tint` multiplies colour,
    // its alpha is the opacity.
    virtual void drawTexture(Texture& texture, const Rect& source, bool rotated, const AffineTransform& world,
                             Size size, Color4B tint, bool flipX = false, bool flipY = false) = 0;
    // Triangles of a picture (radial progress, partial bars): three vertices per triangle.
    virtual void drawTexturedTriangles(Texture& texture, const TexturedVertex* vertices, int count,
                                       const AffineTransform& world, Color4B tint) = 0;
    virtual void fillRect(const AffineTransform& world, const Rect& rect, Color4B color) = 0;
    // The rectangle's border, `width` thick inside it; by default four fills.
    virtual void strokeRect(const AffineTransform& world, const Rect& rect, Color4B color, float width = 1);

    // One line of text in the default font, the bottom left (centre, right) of its line box at `at`; it
    // reads normally under a mirroring transform. Rendered text is kept per (text, size) so a label drawn
    // every frame costs one upload.
    void drawText(const std::string& text, const AffineTransform& world, Vec2 at, float fontSize, Color4B color,
                  TextAlign align = TextAlign::Left);
    // The same in two steps, for a caller that keeps its text's picture: white text in the default font
    // (null when it cannot be rendered), then that picture placed as drawText places it.
    static Texture* makeTextTexture(const std::string& text, float fontSize);
    void drawTextTexture(Texture& texture, const AffineTransform& world, Vec2 at, Color4B color,
                         TextAlign align = TextAlign::Left);

    // Called when a texture dies, so back ends can drop what they uploaded for it.
    virtual void forgetTexture(std::uint64_t textureId) = 0;
    static void textureDestroyed(std::uint64_t textureId);   // tells every live renderer

protected:
    // Design point → target pixel (y down), through the view.
    Vec2 toPixels(Vec2 design) const;
    // What drawTexture's arguments ask of a back end (copy_plan.cpp), the same for all of them. What
    // only triangles can draw is drawn at once (drawTexturedTriangles) and comes back as Nothing.
    CopyPlan planCopy(Texture& texture, const Rect& source, bool rotated, const AffineTransform& world, Size size,
                      Color4B tint, bool flipX, bool flipY);

private:
    static constexpr std::size_t kTextCacheLimit = 256;

    RenderView view_;
    std::unordered_map<std::string, RefPtr<Texture>> textCache_;   // "size|text" → white text
};

// Connects scene-module nodes that draw through callbacks (ColorLayer) to the renderer. Idempotent;
// every renderer calls it on construction.
void installSceneDrawHooks();

}  // namespace engine
