/*
 * Draws a strip of one picture whose width follows the percentage, stretched to the same share of
 * the widget's content size. Loading or setting a picture resets the content size to the
 * picture's, and draw() works out the strip anew from the current percentage, direction and
 * content size.
 */
#include "engine/media/loading_bar.h"

#include <algorithm>

#include "engine/media/renderer.h"
#include "engine/media/texture_cache.h"

namespace engine {

bool LoadingBar::init() {
    if (!Widget::init()) return false;
    // The constructor stores its percentage as given, so it is passed through the setter here to
    // be clamped.
    setPercent(percent_);
    if (!file_.empty()) loadTexture(file_);
    return true;
}

void LoadingBar::loadTexture(const std::string& file) {
    file_ = file;
    setTexture(TextureCache::instance().addImage(file));
}

void LoadingBar::setTexture(Texture* texture) {
    texture_ = texture;
    setContentSize(texture ? texture->contentSize() : Size{});
}

void LoadingBar::setPercent(float percent) { percent_ = std::clamp(percent, 0.0f, 100.0f); }

void LoadingBar::draw(Renderer& renderer, const AffineTransform& world, const DrawState& state) {
    if (!texture_ || percent_ <= 0) return;
    const Size content = contentSize();
    const Size picture = texture_->contentSize();
    const float part = percent_ / 100;
    const float shownPixels = picture.width * part;
    // Source and destination are cut on the same side. At 25 % growing from the right, a picture
    // 200 wide shows its pixels from 150 to 200; in a content box 400 wide they are drawn from 300
    // to 400.
    const float sourceX = direction_ == LoadingBarDirection::Left ? 0 : picture.width - shownPixels;
    const float destX = direction_ == LoadingBarDirection::Left ? 0 : content.width * (1 - part);
    renderer.drawTexture(*texture_, Rect{sourceX, 0, shownPixels, picture.height}, false,
                         AffineTransform::multiply(AffineTransform::translation(destX, 0), world),
                         {content.width * part, content.height},
                         {state.color.r, state.color.g, state.color.b, state.opacity});
}

}  // namespace engine
