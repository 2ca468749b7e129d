// LabelAtlas: a number label drawn from a character-map picture: cells of equal size, left to right and
// then row by row, the first cell showing `startChar`. Characters outside the map leave their cell empty.
// When the picture is missing (a placeholder) the text is drawn in the TTF font, one character per cell,
// so screenshots still read. Content size = characters × cell width by the cell height.
#pragma once

#include <string>

#include "engine/media/texture.h"
#include "engine/scene/node.h"

namespace engine {

class LabelAtlas : public Node {
public:
    static LabelAtlas* create(const std::string& text, const std::string& charMapFile, int cellWidth,
                              int cellHeight, int startChar);
    static LabelAtlas* create(const std::string& text, Texture* charMap, int cellWidth, int cellHeight,
                              int startChar) {
        return createObject<LabelAtlas>(text, charMap, cellWidth, cellHeight, startChar);
    }
    LabelAtlas(std::string text, Texture* charMap, int cellWidth, int cellHeight, int startChar);
    bool init() override;

    const std::string& string() const { return text_; }
    void setString(const std::string& text);
    Texture* charMap() const { return charMap_.get(); }
    int cellWidth() const { return cellWidth_; }
    int cellHeight() const { return cellHeight_; }
    int startChar() const { return startChar_; }

    void draw(Renderer& renderer, const AffineTransform& world, const DrawState& state) override;

private:
    std::string text_;
    RefPtr<Texture> charMap_;
    int cellWidth_ = 0;
    int cellHeight_ = 0;
    int startChar_ = '0';
};

}  // namespace engine
