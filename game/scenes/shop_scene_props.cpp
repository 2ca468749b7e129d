// The prop page: seven prop cards (unlock, one item at a time, upgrades, the slot checkbox) and the four
// battle slots the equipment panel starts with.
#include "engine/media/label.h"
#include "engine/media/sprite.h"
#include "engine/scene/menu.h"
#include "game/common/sound_catalogue.h"
#include "game/common/vk_menu_item_image.h"
#include "game/common/words.h"
#include "game/economy/shop_prices.h"
#include "game/scenes/shop_layout.h"
#include "game/scenes/shop_scene.h"
#include "game/scenes/shop_widgets.h"

#include <array>
#include <string>

namespace layout = vk::shop_layout;
namespace widgets = vk::shop_widgets;

namespace {

// Builds the prop cards and the battle slots, redraws them from the stock, and turns taps and
// drops into changes of the loaded props. boomID must run before the other methods, which use the
// card and slot pointers it keeps. Purchases go through buy, while the checkbox and the drags go
// through rearrange. Checkbox and slot icons are both derived from the stock's propSlots in
// refreshProps, so neither has to be told about a change made through the other.
constexpr const char* CHECKBOX_OFF = "ShopScene/propcheck.png";
constexpr const char* CHECKBOX_ON = "ShopScene/propcheck_on.png";

}  // namespace

// Creates every card with all its buttons and leaves it to refreshProps to choose which of them
// show. visible_ must be set first, because the battle slots are placed from the screen's centre.
void ShopScene::boomID(engine::Node* page) {
    engine::Menu* menu = engine::Menu::create();
    page->addChild(menu, 1);
    for (int prop = 0; prop < vk::PROP_KIND_COUNT; ++prop) {
        PropCard& card = propCards_[static_cast<std::size_t>(prop)];
        // Four cards to a row: prop 5 gives 5 % 4 = 1 and 5 / 4 = 1, the second column of the
        // second row. The seven props fill one row and three places of the next.
        const engine::Vec2 at = {layout::PROP_CARD_X[static_cast<std::size_t>(prop % 4)],
                                 layout::CARD_ROW_Y[static_cast<std::size_t>(prop / 4)]};
        card.root = widgets::addCard(page, "ShopScene/propcardbg.png", at);
        widgets::addPicture(card.root, widgets::numberedPicture("ShopScene/prop/prop%d.png", prop), {0, 50}, 0.8f);
        card.lock = widgets::addPicture(card.root, "ShopScene/lock.png", {0, 50});
        // The number of marks differs from prop to prop, as each has its own highest level in the
        // table.
        card.marks = widgets::addLevelMarks(card.root, prop_max_up[static_cast<std::size_t>(prop)], -15);
        // The name left of the slot checkbox, the count between the marks and the prices.
        const vk::PropKindRecord& kind = vk::PROP_KINDS[static_cast<std::size_t>(prop)];
        widgets::addText(card.root, vk::say(kind.chineseNameKey, kind.englishName), {-20, 108}, 15);
        card.count = widgets::addText(card.root, "", {0, -40}, 15);
        // Takes the same place as the upgrade button and replaces it at the last level. The item
        // button on the left has no such picture, so its place is left empty when the prop is
        // full.
        card.maxLevel = widgets::addPicture(card.root, widgets::maxLevelPicture(), {42, -100}, 0.55f);
        card.buttons.unlock = widgets::addButton(menu, card.root, widgets::unlockPicture(), {0, -100}, 1, [this, prop] {
            buy([prop](vk::ShopStock& s) { return vk::unlockProp(s, prop); }, propCards_[static_cast<std::size_t>(prop)].buttons.unlock,
                SOUND_SHOP_UNLOCK);
        });
        card.buttons.item = widgets::addButton(menu, card.root, "ShopScene/buyonebtn.png", {-42, -100}, 1, [this, prop] {
            buy([prop](vk::ShopStock& s) { return vk::buyPropItem(s, prop); }, propCards_[static_cast<std::size_t>(prop)].buttons.item,
                SOUND_BUY_BULLET);
        });
        card.buttons.upgrade = widgets::addButton(menu, card.root, "ShopScene/upgradebtn.png", {42, -100}, 0.75f, [this, prop] {
            buy([prop](vk::ShopStock& s) { return vk::upgradeProp(s, prop); },
                propCards_[static_cast<std::size_t>(prop)].buttons.upgrade, SOUND_UPGRADE);
        });
        // Toggling costs no gold, so it goes through rearrange and not buy. The picture given here
        // is only the first one; refreshProps sets it from the stock.
        card.buttons.checkbox = VkMenuItemImage::create(CHECKBOX_OFF, [this, prop](engine::MenuItem*) {
            rearrange([prop](vk::ShopStock& s) { return vk::toggleProp(s, prop); }, SOUND_EQUIP);
        });
        // The checkbox is a child of the menu and not of the card, so the card's own position has
        // to be added to the offset.
        card.buttons.checkbox->setPosition(card.root->position() + engine::Vec2{62, 108});
        menu->addItem(card.buttons.checkbox);
    }

    const float areaX = visible_.width / 2 + layout::ARMED_AREA_FROM_CENTRE + layout::ARMED_AREA_WIDTH / 2;
    engine::Label* title = engine::Label::create(vk::say("shop_battle_slots", "Battle slots"), 20);
    title->setAnchorPoint({0.5f, 0.5f});
    title->setPosition(areaX, layout::PROP_SLOTS_Y + 135);
    page->addChild(title);
    centred_.push_back(title);
    for (int slot = 0; slot < vk::PROP_SLOT_COUNT; ++slot) {
        // The slot's centre in page coordinates. propSlotAt repeats this sum, so a change here
        // without one there would make drops miss the drawn slots.
        const engine::Vec2 centre = engine::Vec2{areaX, layout::PROP_SLOTS_Y} +
                                    layout::PROP_SLOT_OFFSET[static_cast<std::size_t>(slot)];
        engine::Sprite* frame = engine::Sprite::create("ShopScene/propslotbg.png");
        frame->setPosition(centre);
        page->addChild(frame);
        // Prop 0 is only a picture to create the sprite with, until refreshProps sets the right
        // one or hides the icon.
        engine::Sprite* icon = engine::Sprite::create(widgets::numberedPicture("ShopScene/littleprop%d.png", 0));
        icon->setPosition(centre);
        page->addChild(icon, 1);
        propSlotIcons_[static_cast<std::size_t>(slot)] = icon;
        centred_.push_back(frame);
        centred_.push_back(icon);
    }
}

// Redraws the prop page from the stock alone and keeps nothing from the previous call. Level 0
// stands for a locked prop, so one number decides the lock, the marks and which buttons are
// offered.
void ShopScene::refreshProps() {
    const vk::ShopStock& stock = shop_.stock();
    for (int prop = 0; prop < vk::PROP_KIND_COUNT; ++prop) {
        PropCard& card = propCards_[static_cast<std::size_t>(prop)];
        const vk::PropStock& owned = stock.props[static_cast<std::size_t>(prop)];
        const bool unlocked = owned.level > 0;
        const bool maxLevel = vk::isPropAtMaxLevel(stock, prop);
        card.lock->setVisible(!unlocked);
        widgets::showLevel(card.marks, owned.level);
        // Owned against the most that can be held: 2 items of a possible 5 read "x 2/5". An
        // unlocked prop with none left still shows its 0.
        card.count->setString(unlocked ? "x " + std::to_string(owned.count) + "/" +
                                             std::to_string(prop_num_max_n[static_cast<std::size_t>(prop)])
                                       : "");
        widgets::showButton(card.buttons.unlock, !unlocked, vk::PROP_UNLOCK_PRICE[static_cast<std::size_t>(prop)],
                            stock.gold);
        widgets::showButton(card.buttons.item, unlocked && !vk::isPropFull(stock, prop),
                            vk::PROP_ITEM_PRICE[static_cast<std::size_t>(prop)], stock.gold);
        widgets::showButton(card.buttons.upgrade, unlocked && !maxLevel, vk::propUpgradePrice(stock, prop), stock.gold);
        card.maxLevel->setVisible(unlocked && maxLevel);
        card.buttons.checkbox->setVisible(unlocked);
        // The mark is changed by swapping the texture of the item's normal image, which must
        // therefore be a Sprite. Without such an image the step is skipped.
        if (auto* box = static_cast<engine::Sprite*>(card.buttons.checkbox->getNormalImage())) {
            // A slot index of 0 is a real slot, so the test is for 0 or more and not for a nonzero
            // value.
            box->setTexture(vk::propSlotOf(stock, prop) >= 0 ? CHECKBOX_ON : CHECKBOX_OFF);
        }
    }
    for (int slot = 0; slot < vk::PROP_SLOT_COUNT; ++slot) {
        engine::Sprite* icon = propSlotIcons_[static_cast<std::size_t>(slot)];
        const int prop = stock.propSlots[static_cast<std::size_t>(slot)];
        icon->setVisible(prop != vk::EMPTY_PROP_SLOT);
        // An empty slot has no picture to load, so the hidden icon keeps its old texture until a
        // prop is put in.
        if (prop != vk::EMPTY_PROP_SLOT) icon->setTexture(widgets::numberedPicture("ShopScene/littleprop%d.png", prop));
    }
}

// A point 50 above the card's middle, away from the buttons along the bottom. Its world
// coordinates change while the pages slide.
engine::Vec2 ShopScene::propCardPosition(int prop) const {
    const engine::Node* card = propCards_[static_cast<std::size_t>(prop)].root;
    return card->convertToWorldSpace({layout::PROP_CARD.width / 2, layout::PROP_CARD.height / 2 + 50});
}

// The centre of the slot's icon, found from the icon's own size. The icon node exists even when
// the slot is empty and only hidden, so this works for empty slots too.
engine::Vec2 ShopScene::propSlotPosition(int slot) const {
    return propSlotIcons_[static_cast<std::size_t>(slot)]->convertToWorldSpace(
        {propSlotIcons_[static_cast<std::size_t>(slot)]->contentSize().width / 2,
         propSlotIcons_[static_cast<std::size_t>(slot)]->contentSize().height / 2});
}

// Tests the point against a box around each slot's centre, in the space of the prop page. The
// edges count: with a slot 60 wide, a point 30 to the side is a hit and one 31 away is not. Were
// two boxes to overlap, the lower index would win.
std::optional<int> ShopScene::propSlotAt(engine::Vec2 world) const {
    const engine::Vec2 p = pageNodes_[1]->convertToNodeSpace(world);
    const float areaX = visible_.width / 2 + layout::ARMED_AREA_FROM_CENTRE + layout::ARMED_AREA_WIDTH / 2;
    for (int slot = 0; slot < vk::PROP_SLOT_COUNT; ++slot) {
        const engine::Vec2 c = engine::Vec2{areaX, layout::PROP_SLOTS_Y} + layout::PROP_SLOT_OFFSET[static_cast<std::size_t>(slot)];
        if (std::abs(p.x - c.x) <= layout::PROP_SLOT.width / 2 && std::abs(p.y - c.y) <= layout::PROP_SLOT.height / 2) {
            return slot;
        }
    }
    return std::nullopt;
}

// Wider than the slots themselves: the full width of the column and 110 above and below its
// middle, so a card let go between slots is still accepted.
bool ShopScene::inPropSlotArea(engine::Vec2 world) const {
    const engine::Vec2 p = pageNodes_[1]->convertToNodeSpace(world);
    const float left = visible_.width / 2 + layout::ARMED_AREA_FROM_CENTRE;
    return p.x >= left && p.x <= left + layout::ARMED_AREA_WIDTH && p.y >= layout::PROP_SLOTS_Y - 110 &&
           p.y <= layout::PROP_SLOTS_Y + 110;
}

// Outside the area the card is simply let go. Inside it but between slots, loadProp receives no
// slot and has to decide for itself.
void ShopScene::dropPropCard(int prop, engine::Vec2 at) {
    if (!inPropSlotArea(at)) return;
    rearrange([prop, slot = propSlotAt(at)](vk::ShopStock& s) { return vk::loadProp(s, prop, slot); }, SOUND_EQUIP);
}

// Without movement this is a tap, which empties the slot. After a drag only a different slot
// counts as a target; anywhere else, the prop stays where it was.
void ShopScene::dropPropSlot(int slot, engine::Vec2 at, bool moved) {
    if (!moved) {
        rearrange([slot](vk::ShopStock& s) { return vk::unloadProp(s, slot); }, SOUND_EQUIP);
        return;
    }
    const std::optional<int> target = propSlotAt(at);
    if (target && *target != slot) {
        rearrange([slot, to = *target](vk::ShopStock& s) { return vk::movePropSlot(s, slot, to); }, SOUND_EQUIP);
    }
}
