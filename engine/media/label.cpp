/*
 * Turns text into a content size at once and into a texture as late as possible. Setters that
 * change the shape of the text store their value and call layout(), which drops the old texture,
 * marks it dirty and sets the content size. textTexture() renders at most once after each
 * layout(), and draw() places and tints the result inside the content box. The texture is white,
 * so a colour change stays outside this path.
 */
#include "engine/media/label.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/media/asset_manifest.h"
#include "engine/media/font_cache.h"
#include "engine/media/renderer.h"

namespace engine {
namespace {

// A size that is not a number, or one beyond what the fonts render, must not reach the integer conversion.
int points(float fontSize) {
    // std::clamp would pass a NaN through, because its comparisons are false. Infinity also ends
    // as 1 here, not as the largest size. Finite sizes round to the nearest point: 23.5 gives 24,
    // and 0.2 is raised to 1.
    if (!std::isfinite(fontSize)) return 1;
    return static_cast<int>(
        std::lround(std::clamp(fontSize, 1.0f, static_cast<float>(FontCache::kLargestPointSize))));
}

}  // namespace

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize, Size dimensions,
                            TextHAlignment hAlign, TextVAlignment vAlign) {
    return createObject<Label>(text, fontFile, fontSize, dimensions, hAlign, vAlign);
}

Label::Label(std::string text, std::string fontFile, float fontSize, Size dimensions, TextHAlignment h,
             TextVAlignment v)
    : text_(std::move(text)), fontFile_(std::move(fontFile)), fontSize_(fontSize), dimensions_(dimensions),
      hAlign_(h), vAlign_(v) {}

bool Label::init() {
    setAnchorPoint({0.5f, 0.5f});
    // The constructor only stores its arguments, so this first layout() gives the node its size.
    layout();
    return true;
}

void Label::setString(const std::string& text) {
    // Setting the same text again keeps the rendered texture; the other setters lay out again even
    // for an equal value.
    if (text == text_) return;
    text_ = text;
    layout();
}

void Label::setFontSize(float size) {
    fontSize_ = size;
    layout();
}

void Label::setFontFile(const std::string& fontFile) {
    fontFile_ = fontFile;
    layout();
}

void Label::setDimensions(Size dimensions) {
    dimensions_ = dimensions;
    layout();
}

void Label::setAlignment(TextHAlignment h, TextVAlignment v) {
    hAlign_ = h;
    vAlign_ = v;
    layout();
}

void Label::setTextColor(Color4B color) { textColor_ = color; }

// Measures now and renders later, except wrapped text of open height, whose height only rendering knows.
void Label::layout() {
    rendered_.reset();
    // Must be set before the textTexture() call below, which would otherwise return the null just
    // left by the reset.
    dirty_ = true;
    if (dimensions_.width > 0 && dimensions_.height > 0) {
        setContentSize(dimensions_);
        return;
    }
    // Renders right away to learn the wrapped height. A height given without a width does not get
    // here: the text is then measured below and that height is ignored.
    if (dimensions_.width > 0) {
        Texture* text = textTexture();
        setContentSize({dimensions_.width, text ? text->contentSize().height : 0});
        return;
    }
    FontCache& fonts = FontCache::instance();
    const int pt = points(fontSize_);
    float width = 0;
    int lines = 0;
    std::size_t start = 0;
    // A missing newline makes `end` the text's size, and the next `start` then passes it and ends
    // the loop. "a\n" counts two lines, the second empty. Empty text also counts one, hence the
    // separate zero height below.
    while (start <= text_.size()) {
        const std::size_t end = std::min(text_.find('\n', start), text_.size());
        width = std::max(width, fonts.measureLine(text_.substr(start, end - start), fontFile_, pt).width);
        ++lines;
        start = end + 1;
    }
    const float height = text_.empty() ? 0 : static_cast<float>(lines * fonts.lineSkip(fontFile_, pt, text_));
    setContentSize({width, height});
}

Texture* Label::textTexture() {
    if (dirty_) {
        // Cleared before rendering, so a null result is kept too and not tried again on every
        // draw.
        dirty_ = false;
        // A wrap width beyond any picture side wraps nothing; beyond an int it would not convert.
        const float width = dimensions_.width;
        const int wrap = width > 0 && width < AssetManifest::kLargestSide ? static_cast<int>(width) : 0;
        rendered_ = Texture::createWithSurface(
            FontCache::instance().renderWhite(text_, fontFile_, points(fontSize_), wrap, hAlign_), "label:" + text_);
    }
    return rendered_.get();
}

void Label::draw(Renderer& renderer, const AffineTransform& world, const DrawState& state) {
    Texture* text = textTexture();
    if (!text) return;
    const Size box = contentSize();
    const Size drawn = text->contentSize();
    // Text taller than a fixed box keeps its top lines.
    const float shownHeight = std::min(drawn.height, box.height > 0 ? box.height : drawn.height);
    // With a box 200 wide and text 120 wide, x is 0, 40 or 80. Text wider than the box gets a
    // negative x and sticks out on the left when centred or right-aligned.
    const float x = hAlign_ == TextHAlignment::Left     ? 0
                    : hAlign_ == TextHAlignment::Center ? (box.width - drawn.width) / 2
                                                        : box.width - drawn.width;
    // Node space has y up, so top alignment needs the largest offset: a box 100 high with text 30
    // high gives 70, 35 or 0.
    const float y = vAlign_ == TextVAlignment::Top      ? box.height - shownHeight
                    : vAlign_ == TextVAlignment::Center ? (box.height - shownHeight) / 2
                                                        : 0;
    // The product is computed as an int, so it cannot overflow a byte; 255 leaves the other factor
    // unchanged, and 128 with 128 gives 64.
    const auto mul = [](std::uint8_t a, std::uint8_t b) { return static_cast<std::uint8_t>(a * b / 255); };
    const Color4B tint{mul(textColor_.r, state.color.r), mul(textColor_.g, state.color.g),
                       mul(textColor_.b, state.color.b), mul(textColor_.a, state.opacity)};
    renderer.drawTexture(*text, Rect{0, 0, drawn.width, shownHeight}, false,
                         AffineTransform::multiply(AffineTransform::translation(x, y), world),
                         {drawn.width, shownHeight}, tint);
}

}  // namespace engine
