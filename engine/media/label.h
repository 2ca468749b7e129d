// Label: one or more lines of text in a TrueType font (SDL2_ttf), DejaVu Sans unless told otherwise.
// The text is measured when it changes (that is the content size) and rendered to a texture on first
// draw, kept until the text, font, size, dimensions or alignment change. With dimensions, lines wrap at
// the width and the text is placed by the alignments inside the box. Colour comes from setTextColor
// (times the node's colour and opacity).
#pragma once

#include <string>

#include "engine/media/texture.h"
#include "engine/scene/node.h"

namespace engine {

enum class TextHAlignment { Left = 0, Center = 1, Right = 2 };
enum class TextVAlignment { Top = 0, Center = 1, Bottom = 2 };

class Label : public Node {
public:
    static constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    // An empty font file means the default font; a font that cannot be opened falls back to it (logged once).
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                Size dimensions = {}, TextHAlignment hAlign = TextHAlignment::Left,
                                TextVAlignment vAlign = TextVAlignment::Top);
    static Label* create(const std::string& text, float fontSize = 24) { return createWithTTF(text, "", fontSize); }
    Label(std::string text, std::string fontFile, float fontSize, Size dimensions, TextHAlignment h, TextVAlignment v);
    bool init() override;

    const std::string& string() const { return text_; }
    void setString(const std::string& text);
    float fontSize() const { return fontSize_; }
    void setFontSize(float size);
    const std::string& fontFile() const { return fontFile_; }
    void setFontFile(const std::string& fontFile);
    Size dimensions() const { return dimensions_; }
    void setDimensions(Size dimensions);
    TextHAlignment horizontalAlignment() const { return hAlign_; }
    TextVAlignment verticalAlignment() const { return vAlign_; }
    void setAlignment(TextHAlignment h, TextVAlignment v = TextVAlignment::Top);
    Color4B textColor() const { return textColor_; }
    void setTextColor(Color4B color);

    // The rendered text, made now if needed; null for empty text.
    Texture* textTexture();

    void draw(Renderer& renderer, const AffineTransform& world, const DrawState& state) override;

private:
    void layout();

    std::string text_;
    std::string fontFile_;
    float fontSize_ = 24;
    Size dimensions_;
    TextHAlignment hAlign_ = TextHAlignment::Left;
    TextVAlignment vAlign_ = TextVAlignment::Top;
    Color4B textColor_{255, 255, 255, 255};
    RefPtr<Texture> rendered_;   // white text; tinted when drawn
    bool dirty_ = true;
};

}  // namespace engine
