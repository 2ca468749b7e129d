/*
 * Builds number labels from glyph-sheet textures, attaches them to a parent and rewrites their
 * text later. Each builder turns its value into text, passes it to makeLabel, then sets anchor and
 * position. The overloads that take a path fetch the texture from the shared TextureCache first.
 * The caller gets the label back, or null when none was made, and passes it to the update function
 * of the same kind, so a grouped number stays grouped.
 */
#include "engine/media/label_atlas.h"
#include "engine/media/texture_cache.h"
#include "game/common/utils.h"

namespace {

engine::LabelAtlas* makeLabel(const std::string& text, engine::Texture* texture, int glyphCount) {
    // A count of zero or less becomes 1, which keeps the division below from dividing by zero and
    // treats the whole sheet as one glyph.
    if (glyphCount <= 0) glyphCount = 1;
    // Integer division drops the remainder: a sheet 225 pixels wide with 11 glyphs gives cells 20
    // wide. A null texture gives a 0 by 0 cell and is still passed on.
    const int width = texture ? texture->pixelsWide() / glyphCount : 0;
    const int height = texture ? texture->pixelsHigh() : 0;
    return engine::LabelAtlas::create(text, texture, width, height, '0');
}

}  // namespace

engine::LabelAtlas* Utils::addLabelAtlas(int value, engine::Texture* texture, engine::Node* parent,
                                         engine::Vec2 position, int zOrder, int glyphCount) {
    engine::LabelAtlas* label = makeLabel(std::to_string(value), texture, glyphCount);
    if (!label) return nullptr;
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition(position);
    // With a null parent the label is returned unattached, and the caller has to add it.
    if (parent) parent->addChild(label, zOrder);
    return label;
}

engine::LabelAtlas* Utils::addLabelAtlas(int value, const std::string& texturePath, engine::Node* parent,
                                         engine::Vec2 position, int zOrder, int glyphCount) {
    return addLabelAtlas(value, engine::TextureCache::instance().addImage(texturePath), parent, position, zOrder,
                         glyphCount);
}

void Utils::updateLabelAtlas(engine::LabelAtlas* label, int value) {
    if (label) label->setString(std::to_string(value));
}

engine::LabelAtlas* Utils::addFormatNum(engine::Node* parent, engine::Vec2 position, int value, engine::Vec2 anchor,
                                        engine::Texture* texture, int glyphCount) {
    std::string text;
    getFormatString4Num(value, text);
    engine::LabelAtlas* label = makeLabel(text, texture, glyphCount);
    if (!label) return nullptr;
    label->setAnchorPoint(anchor);
    label->setPosition(position);
    if (parent) parent->addChild(label, 0);
    return label;
}

engine::LabelAtlas* Utils::addFormatNum(engine::Node* parent, engine::Vec2 position, int value, engine::Vec2 anchor,
                                        const std::string& texturePath, int glyphCount) {
    // Only this overload turns negative values away; the texture overload formats them with a
    // minus sign.
    if (value < 0 || texturePath.empty()) return nullptr;
    return addFormatNum(parent, position, value, anchor, engine::TextureCache::instance().addImage(texturePath),
                        glyphCount);
}

void Utils::updateFormatNum(engine::LabelAtlas* label, int value) {
    if (!label) return;
    std::string text;
    getFormatString4Num(value, text);
    label->setString(text);
}

engine::LabelAtlas* Utils::addTimeFormatNum(engine::Node* parent, engine::Vec2 position, int hours, int minutes,
                                            int seconds, const std::string& texturePath) {
    // The 11 glyphs are the ten digits and ':', which directly follows '9' in character order.
    return addTimeFormatNum(parent, position, hours, minutes, seconds, {0.5f, 0.5f},
                            engine::TextureCache::instance().addImage(texturePath), 11);
}

engine::LabelAtlas* Utils::addTimeFormatNum(engine::Node* parent, engine::Vec2 position, int hours, int minutes,
                                            int seconds, engine::Vec2 anchor, engine::Texture* texture,
                                            int glyphCount) {
    std::string text;
    getFormatString4Time(hours, minutes, seconds, text);
    engine::LabelAtlas* label = makeLabel(text, texture, glyphCount);
    if (!label) return nullptr;
    label->setAnchorPoint(anchor);
    label->setPosition(position);
    if (parent) parent->addChild(label);
    return label;
}
