/*
 * Builds the parts of the shop's cards and refreshes the ones that change with level and gold.
 * Pictures, texts and marks are children of the card, placed by their offset from its centre. A
 * button belongs to the page's menu while its price belongs to the card, so addButton converts
 * between the two. The card must have its final position before addButton is called. showLevel and
 * showButton can then be called again whenever the stock changes.
 */
#include "game/scenes/shop_widgets.h"

#include "engine/media/label.h"
#include "engine/media/label_atlas.h"
#include "engine/media/sprite.h"
#include "engine/scene/menu.h"
#include "game/common/language.h"
#include "game/common/utils.h"
#include "game/common/vk_menu_item_image.h"

#include <cstdio>

namespace vk::shop_widgets {
namespace {

constexpr const char* LEVEL_MARK = "ShopScene/uplv.png";
// From the centre of one mark to the centre of the next.
constexpr float MARK_STEP = 28;
constexpr std::uint8_t UNLIT_MARK_OPACITY = 60;
constexpr engine::Color3B AFFORDABLE = {255, 255, 255};
constexpr engine::Color3B TOO_DEAR = {110, 110, 110};
constexpr float PRICE_SCALE = 0.8f;
// Words on the light card faces.
constexpr engine::Color4B CARD_INK = {60, 36, 24, 255};

}  // namespace

// The format must hold exactly one %d. A path of 64 characters or more is cut short, not overrun.
std::string numberedPicture(const char* format, int index) {
    char path[64];
    std::snprintf(path, sizeof path, format, index + 1);
    return path;
}

namespace {

// The two folders hold pictures under the same file names, so a new worded picture has to be added
// to both.
std::string inLanguage(const std::string& name) {
    return vk::localised("ShopScene/" + name, "ShopSceneC/" + name);
}

}  // namespace

std::string unlockPicture() { return inLanguage("openbtn.png"); }
std::string maxLevelPicture() { return inLanguage("upgrademaxbtn.png"); }
std::string ammunitionFullPicture() { return inLanguage("buyammonbtn.png"); }
std::string levelsPicture() { return inLanguage("levelbtn.png"); }
// Takes the page number as it is, without the step from 0 to 1 that numberedPicture makes.
std::string tabPicture(int page) { return inLanguage("pagetab" + std::to_string(page) + ".png"); }

engine::Node* addCard(engine::Node* page, const std::string& background, engine::Vec2 at) {
    engine::Sprite* card = engine::Sprite::create(background);
    card->setPosition(at);
    page->addChild(card);
    return card;
}

// `at` counts from the card's centre: on a 200 × 300 card, {0, -50} becomes (100, 100). Pictures
// get z-order 1 and texts 2, so words stay in front.
engine::Sprite* addPicture(engine::Node* card, const std::string& picture, engine::Vec2 at, float scale) {
    engine::Sprite* sprite = engine::Sprite::create(picture);
    const engine::Size size = card->contentSize();
    sprite->setPosition(size.width / 2 + at.x, size.height / 2 + at.y);
    sprite->setScale(scale);
    card->addChild(sprite, 1);
    return sprite;
}

engine::Label* addText(engine::Node* card, const std::string& text, engine::Vec2 at, float size) {
    engine::Label* label = engine::Label::create(text, size);
    label->setTextColor(CARD_INK);
    label->setAnchorPoint({0.5f, 0.5f});
    const engine::Size cardSize = card->contentSize();
    label->setPosition(cardSize.width / 2 + at.x, cardSize.height / 2 + at.y);
    card->addChild(label, 2);
    return label;
}

std::vector<engine::Sprite*> addLevelMarks(engine::Node* card, int count, float y) {
    std::vector<engine::Sprite*> marks;
    // Half the row's length to the left of the centre: five marks start at -56 and end at 56.
    const float first = -MARK_STEP * static_cast<float>(count - 1) / 2;
    for (int i = 0; i < count; ++i) marks.push_back(addPicture(card, LEVEL_MARK, {first + MARK_STEP * i, y}));
    return marks;
}

// A level of 0 or less dims the whole row, and one above the count lights all of it.
void showLevel(const std::vector<engine::Sprite*>& marks, int level) {
    for (std::size_t i = 0; i < marks.size(); ++i) {
        marks[i]->setOpacity(static_cast<int>(i) < level ? 255 : UNLIT_MARK_OPACITY);
    }
}

ShopButton addButton(engine::Menu* menu, engine::Node* card, const std::string& picture, engine::Vec2 offset,
                     float scale, std::function<void()> onTap) {
    ShopButton button;
    button.item = VkMenuItemImage::create(picture, [onTap = std::move(onTap)](engine::MenuItem*) { onTap(); });
    // The button is not a child of the card, so the card's position is added by hand. This needs
    // the menu and the card's parent to share an origin, and a card moved later leaves its button
    // behind.
    button.item->setPosition(card->position() + offset);
    button.item->setScale(scale);
    menu->addItem(button.item);
    // The price stands over the button, on the card, so it never covers the button's words.
    const engine::Size size = button.item->contentSize();
    // contentSize is the size before scaling, hence the factor: a button 60 high at scale 0.5 gets
    // its price 15 + 14 = 29 units above its position. The point goes from the menu's space
    // through the world into the card's, where the label lives.
    button.price = Utils::addLabelAtlas(0, PRICE_DIGITS, card,
                                        card->convertToNodeSpace(menu->convertToWorldSpace(
                                            button.item->position() + engine::Vec2{0, size.height * scale / 2 + 14})));
    if (button.price) {
        button.price->setScale(PRICE_SCALE);
        button.price->setLocalZOrder(2);
    }
    return button;
}

void showButton(const ShopButton& button, bool shown, int price, int gold) {
    button.item->setVisible(shown);
    if (button.price) button.price->setVisible(shown);
    // A hidden button keeps its old price and tint; both are set anew when it is next shown.
    if (!shown) return;
    Utils::updateLabelAtlas(button.price, price);
    // Gold equal to the price is enough. This changes the tint alone and does not disable the
    // button.
    button.item->setColor(gold >= price ? AFFORDABLE : TOO_DEAR);
}

}  // namespace vk::shop_widgets
