/*
 * Draws text by giving each byte one cell of fixed width and copying the matching cell of a
 * picture into it. init() and setString() derive the content size from the byte count, while
 * draw() looks up the cells anew each time, so no rendered text is stored. If the picture is a
 * placeholder, draw() sends single characters to the renderer's text call at the same cell
 * spacing.
 */
#include "engine/media/label_atlas.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/media/renderer.h"
#include "engine/media/texture_cache.h"

namespace engine {

LabelAtlas* LabelAtlas::create(const std::string& text, const std::string& charMapFile, int cellWidth,
                               int cellHeight, int startChar) {
    return create(text, TextureCache::instance().addImage(charMapFile), cellWidth, cellHeight, startChar);
}

LabelAtlas::LabelAtlas(std::string text, Texture* charMap, int cellWidth, int cellHeight, int startChar)
    : text_(std::move(text)), charMap_(charMap), cellWidth_(cellWidth), cellHeight_(cellHeight),
      startChar_(startChar) {}

bool LabelAtlas::init() {
    if (cellWidth_ <= 0 || cellHeight_ <= 0) {
        log("LabelAtlas: cells of %d x %d for %s cannot be drawn; the label stays empty", cellWidth_, cellHeight_,
            charMap_ ? charMap_->key().c_str() : "(no picture)");
        // Negative sizes become 0 before the size is computed: cast to std::size_t, a negative
        // width would turn into a huge one. draw() then returns early for these cells.
        cellWidth_ = std::max(cellWidth_, 0);
        cellHeight_ = std::max(cellHeight_, 0);
    }
    setContentSize({static_cast<float>(text_.size() * static_cast<std::size_t>(cellWidth_)),
                    static_cast<float>(cellHeight_)});
    return true;
}

void LabelAtlas::setString(const std::string& text) {
    text_ = text;
    // size() counts bytes, so a character of several UTF-8 bytes takes several cells.
    setContentSize({static_cast<float>(text_.size() * static_cast<std::size_t>(cellWidth_)),
                    static_cast<float>(cellHeight_)});
}

void LabelAtlas::draw(Renderer& renderer, const AffineTransform& world, const DrawState& state) {
    if (!charMap_ || cellWidth_ <= 0 || cellHeight_ <= 0) return;
    const Color4B tint{state.color.r, state.color.g, state.color.b, state.opacity};
    const float cw = static_cast<float>(cellWidth_);
    const float ch = static_cast<float>(cellHeight_);
    if (charMap_->isPlaceholder()) {
        // Keeps a character inside its cell by height and by width: a 20 x 30 cell gives min(24,
        // 32) = 24, a 10 x 30 cell gives 16, and tiny cells stop at 6.
        const float fontSize = std::max(6.0f, std::min(ch * 0.8f, cw * 1.6f));
        for (std::size_t i = 0; i < text_.size(); ++i) {
            renderer.drawText(std::string(1, text_[i]), world, {(i + 0.5f) * cw, ch * 0.1f}, fontSize, tint,
                              TextAlign::Center);
        }
        return;
    }
    // Division drops a partial cell at the edge. At least one column is assumed, because `index`
    // is divided by this number below.
    const int columns = std::max(1, charMap_->pixelsWide() / cellWidth_);
    const int rows = std::max(1, charMap_->pixelsHigh() / cellHeight_);
    for (std::size_t i = 0; i < text_.size(); ++i) {
        // The unsigned cast keeps bytes above 127 from becoming negative. With '0' as the start
        // and 4 columns, '5' has index 5: column 1, row 1.
        const int index = static_cast<unsigned char>(text_[i]) - startChar_;
        // Skipping only the drawing leaves a gap, since later characters are still placed by their
        // own `i`.
        if (index < 0 || index >= columns * rows) continue;
        const Rect cell{static_cast<float>(index % columns) * cw, static_cast<float>(index / columns) * ch, cw, ch};
        renderer.drawTexture(*charMap_, cell, false,
                             AffineTransform::multiply(AffineTransform::translation(i * cw, 0), world), {cw, ch}, tint);
    }
}

}  // namespace engine
