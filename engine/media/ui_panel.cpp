/*
 * Draws a panel's backdrop in its own coordinates, tinted by the colour and opacity handed down in
 * the draw state. Both layers span the content size, so resizing the panel needs no reload of the
 * picture.
 */
#include "engine/media/ui_panel.h"

#include "engine/media/renderer.h"
#include "engine/media/texture_cache.h"

namespace engine {

bool UiPanel::init() {
    if (!Widget::init()) return false;
    // Panels are placed by their lower-left corner, so children share the panel's coordinates.
    setAnchorPoint({0, 0});
    return true;
}

void UiPanel::setBackgroundPicture(const std::string& file) {
    if (file.empty()) {
        background_.reset();
        return;
    }
    background_ = TextureCache::instance().addImage(file);
}

void UiPanel::draw(Renderer& renderer, const AffineTransform& world, const DrawState& state) {
    const Size size = contentSize();
    // With no area there is nothing to fill or stretch, so neither layer is drawn.
    if (size.width <= 0 || size.height <= 0) return;
    if (backgroundColor_) {
        const Color4B c = *backgroundColor_;
        // Multiplies two channels with 255 as full strength: 200 under 128 gives 25600 / 255 =
        // 100, rounded down. The product is an int, so it cannot overflow a byte before the
        // division.
        const auto mix = [](std::uint8_t a, std::uint8_t b) { return static_cast<std::uint8_t>(a * b / 255); };
        renderer.fillRect(world, Rect{0, 0, size.width, size.height},
                          {mix(c.r, state.color.r), mix(c.g, state.color.g), mix(c.b, state.color.b),
                           mix(c.a, state.opacity)});
    }
    if (background_) {
        const Size picture = background_->contentSize();
        renderer.drawTexture(*background_, Rect{0, 0, picture.width, picture.height}, false, world, size,
                             {state.color.r, state.color.g, state.color.b, state.opacity});
    }
}

}  // namespace engine
