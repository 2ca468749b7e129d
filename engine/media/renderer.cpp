/*
 * Holds the drawing that needs no particular back end: the mapping from design units to target
 * pixels, borders made of fills, and text drawn as tinted white textures. drawText finds or
 * renders a texture and hands it to drawTextTexture, which places it and calls the back end's
 * drawTexture. Constructed renderers enter a shared list, through which textureDestroyed passes a
 * dying texture's id to forgetTexture.
 */
#include "engine/media/renderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/media/font_cache.h"
#include "engine/media/label.h"
#include "engine/media/texture.h"
#include "engine/scene/color_layer.h"
#include "engine/scene/director.h"

namespace engine {
namespace {

// Never destroyed, so textures released during static destruction still find it.
std::vector<Renderer*>& liveRenderers() {
    static auto* renderers = new std::vector<Renderer*>;
    return *renderers;
}

}  // namespace

RenderView RenderView::fromDirector(const Director& director) {
    const Size frame = director.frameSize();
    const Size canvas = director.winSize();
    // Each offset is half of what the scaled canvas leaves of the frame: a canvas 400 wide at
    // scale 2 in a frame 1000 wide leaves 200, so the offset is 100.
    return {director.scaleX(), director.scaleY(), (frame.width - canvas.width * director.scaleX()) / 2,
            (frame.height - canvas.height * director.scaleY()) / 2};
}

Renderer::Renderer() {
    liveRenderers().push_back(this);
    installSceneDrawHooks();
}

Renderer::~Renderer() {
    auto& all = liveRenderers();
    // This must come before textCache_ is destroyed: textures dying with the cache would otherwise
    // call forgetTexture on a renderer whose back end is already gone.
    std::erase(all, this);
}

void Renderer::textureDestroyed(std::uint64_t textureId) {
    for (Renderer* r : liveRenderers()) r->forgetTexture(textureId);
}

Vec2 Renderer::toPixels(Vec2 design) const {
    // The offset counts from the bottom, so the flip comes last: 600 pixels high, scale 1, no
    // offset, design y 100 gives pixel y 500.
    return {design.x * view_.scaleX + view_.offsetX, outputPixels().height - (design.y * view_.scaleY + view_.offsetY)};
}

void Renderer::strokeRect(const AffineTransform& world, const Rect& rect, Color4B color, float width) {
    // At most half the shorter side, so opposite edges never overlap. The two side fills also
    // leave out the corners, which a translucent colour would otherwise cover twice.
    const float t = std::min({width, rect.size.width / 2, rect.size.height / 2});
    if (t <= 0) return;
    const float x = rect.minX(), y = rect.minY(), w = rect.size.width, h = rect.size.height;
    fillRect(world, Rect{x, y, w, t}, color);
    fillRect(world, Rect{x, y + h - t, w, t}, color);
    fillRect(world, Rect{x, y + t, t, h - 2 * t}, color);
    fillRect(world, Rect{x + w - t, y + t, t, h - 2 * t}, color);
}

Texture* Renderer::makeTextTexture(const std::string& text, float fontSize) {
    if (text.empty()) return nullptr;
    const int points = static_cast<int>(std::lround(fontSize));
    return Texture::createWithSurface(FontCache::instance().renderWhite(text, "", points, 0, TextHAlignment::Left),
                                      "text:" + std::to_string(points) + "|" + text);
}

void Renderer::drawText(const std::string& text, const AffineTransform& world, Vec2 at, float fontSize,
                        Color4B color, TextAlign align) {
    if (text.empty()) return;
    const std::string key = std::to_string(static_cast<int>(std::lround(fontSize))) + "|" + text;
    auto it = textCache_.find(key);
    if (it == textCache_.end()) {
        if (textCache_.size() >= kTextCacheLimit) textCache_.clear();
        it = textCache_.emplace(key, RefPtr<Texture>(makeTextTexture(text, fontSize))).first;
    }
    // A text that could not be rendered stays cached as null, so it is not tried again on every
    // draw.
    if (Texture* texture = it->second.get()) drawTextTexture(*texture, world, at, color, align);
}

void Renderer::drawTextTexture(Texture& texture, const AffineTransform& world, Vec2 at, Color4B color,
                               TextAlign align) {
    const Size size = texture.contentSize();
    const float dx = align == TextAlign::Left ? 0 : align == TextAlign::Center ? -size.width / 2 : -size.width;
    const AffineTransform placed = AffineTransform::multiply(AffineTransform::translation(at.x + dx, at.y), world);
    // The engine's own captions read normally even under a mirroring parent.
    drawTexture(texture, Rect{0, 0, size.width, size.height}, false, placed, size, color, placed.mirrors());
}

void installSceneDrawHooks() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    ColorLayer::setFillFunction([](Renderer& renderer, const AffineTransform& world, Size size, Color4B color) {
        renderer.fillRect(world, Rect{0, 0, size.width, size.height}, color);
    });
}

}  // namespace engine
