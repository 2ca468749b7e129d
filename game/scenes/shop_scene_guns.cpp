// The gun page: six gun cards (unlock, six levels, ammunition or the shotgun's magazine) and the armed
// area with the always-armed shotgun and the two armed slots.
#include "engine/media/label.h"
#include "engine/media/sprite.h"
#include "engine/scene/menu.h"
#include "game/common/language.h"
#include "game/common/sound_catalogue.h"
#include "game/common/words.h"
#include "game/economy/shop_prices.h"
#include "game/scenes/shop_layout.h"
#include "game/scenes/shop_scene.h"
#include "game/scenes/shop_widgets.h"

#include <string>

namespace layout = vk::shop_layout;
namespace widgets = vk::shop_widgets;

namespace {
// Builds the gun cards and the armed area, redraws both from the stock, and turns drops on the
// armed area into changes of the armed guns. weaponID creates the nodes and keeps the pointers
// that weaBulletVisite and the position methods use, so it has to run before them. Purchases go
// through buy and slot changes through rearrange, each carrying a rule that acts on the ShopStock.
// Hit tests first convert the world point into the space of pageNodes_[0], so they stay right
// wherever the page has slid.
constexpr float ARMED_EMPTY_TEXT_SIZE = 14;
// Measured from the slot's centre, so the negative value puts the notice in the lower part of the
// slot.
constexpr float ARMED_EMPTY_TEXT_Y = -30;
constexpr engine::Color4B ARMED_EMPTY_COLOUR = {200, 40, 30, 255};

// Makes the ammunition line of an unlocked gun; weaBulletVisite shows an empty string for a locked
// one instead. The shotgun is tested before the zero check, so an empty magazine still reads as 0
// out of its maximum and not as a missing purchase.
std::string ammunitionText(const vk::ShopStock& stock, int gun) {
    const int bullets = stock.guns[gun].bullets;
    if (gun == GUN_SHOTGUN) {
        return vk::say("shop_magazine", "Magazine") + " " + std::to_string(bullets) + "/" +
               std::to_string(vk::SHOTGUN_MAGAZINE_MAX);
    }
    // A gun is bought without bullets: the card says so and points at its ammunition button.
    if (bullets == 0) return vk::say("shop_no_bullets", "No bullets: buy below");
    // The table has no entry for gun 0: gun 1 reads entry 0 and gun 5 reads entry 4. Gun 0 would
    // index -1, so this line relies on the shotgun branch having returned already.
    return vk::say("shop_bullets", "Bullets") + " " + std::to_string(bullets) + "/" +
           std::to_string(wea_bullet_num_max[gun - 1]);
}

}  // namespace

void ShopScene::weaponID(engine::Node* page) {
    engine::Menu* menu = engine::Menu::create();
    page->addChild(menu, 1);
    for (int gun = 0; gun < GUN_TYPE_COUNT; ++gun) {
        GunCard& card = gunCards_[gun];
        // Fills rows of three from the left: gun 4 gives 4 % 3 = 1 and 4 / 3 = 1, so it takes the
        // second column of the second row.
        const engine::Vec2 at = {layout::GUN_CARD_X[gun % 3], layout::CARD_ROW_Y[gun / 3]};
        card.root = widgets::addCard(page, "ShopScene/cardbg.png", at);
        widgets::addPicture(card.root,
                            vk::localised(widgets::numberedPicture("ShopScene/gun%dname.png", gun),
                                          widgets::numberedPicture("ShopSceneC/gun%dname_CN.png", gun)),
                            {0, 105}, 0.8f);
        // Top to bottom, each clear of the next: the gun's picture with its badge inside, the ammunition
        // line, the level marks, the prices and the buttons.
        widgets::addPicture(card.root, widgets::numberedPicture("ShopScene/gun%d.png", gun), {0, 45}, 0.7f);
        card.lock = widgets::addPicture(card.root, "ShopScene/lock.png", {0, 45});
        card.marks = widgets::addLevelMarks(card.root, GUN_LEVEL_COUNT, -42);
        card.ammunition = widgets::addText(card.root, "", {0, -20}, 14);
        card.badge = widgets::addText(card.root, "", {48, 75}, 13);
        // Each of these two pictures lies where a button goes, the level one over upgrade at x -58
        // and the ammunition one over its buy button at x 58. weaBulletVisite shows the picture
        // under exactly the condition that rules the button out.
        card.maxLevel = widgets::addPicture(card.root, widgets::maxLevelPicture(), {-58, -108}, 0.72f);
        card.ammunitionFull = widgets::addPicture(card.root, widgets::ammunitionFullPicture(), {58, -108}, 0.72f);
        // Unlocking sits alone in the middle, between the places of the other two buttons, which
        // are offered only once the gun is unlocked.
        card.buttons.unlock = widgets::addButton(menu, card.root, widgets::unlockPicture(), {0, -108}, 1, [this, gun] {
            buy([gun](vk::ShopStock& s) { return vk::unlockGun(s, gun); }, gunCards_[gun].buttons.unlock, SOUND_SHOP_UNLOCK);
        });
        card.buttons.upgrade = widgets::addButton(menu, card.root, "ShopScene/upgradebtn.png", {-58, -108}, 1, [this, gun] {
            buy([gun](vk::ShopStock& s) { return vk::upgradeGun(s, gun); }, gunCards_[gun].buttons.upgrade, SOUND_UPGRADE);
        });
        card.buttons.ammunition = widgets::addButton(menu, card.root, "ShopScene/buyammobtn.png", {58, -108}, 0.72f, [this, gun] {
            buy([gun](vk::ShopStock& s) { return vk::buyAmmunition(s, gun); }, gunCards_[gun].buttons.ammunition,
                SOUND_BUY_BULLET);
        });
    }

    // The middle of the armed area, counted from the screen's centre and not from the page's left
    // edge as the cards are. Nodes placed this way are also added to centred_, since their place
    // depends on the screen's width.
    const float areaX = visible_.width / 2 + layout::ARMED_AREA_FROM_CENTRE + layout::ARMED_AREA_WIDTH / 2;
    engine::Label* title = engine::Label::create(vk::say("shop_armed_guns", "Armed guns"), 20);
    title->setAnchorPoint({0.5f, 0.5f});
    title->setPosition(areaX, layout::SHOTGUN_SLOT_Y + 75);
    page->addChild(title);
    centred_.push_back(title);
    engine::Sprite* shotgunSlot = engine::Sprite::create("ShopScene/slotbg.png");
    shotgunSlot->setPosition(areaX, layout::SHOTGUN_SLOT_Y);
    page->addChild(shotgunSlot);
    engine::Sprite* shotgunIcon = engine::Sprite::create(widgets::numberedPicture("ShopScene/littlegun%d.png", GUN_SHOTGUN));
    shotgunIcon->setPosition(areaX, layout::SHOTGUN_SLOT_Y);
    page->addChild(shotgunIcon, 1);
    centred_.push_back(shotgunSlot);
    centred_.push_back(shotgunIcon);
    for (int slot = 0; slot < vk::ARMED_SLOT_COUNT; ++slot) {
        // armedSlotPosition answers in world coordinates, so the point is brought back into the
        // page's space before children are placed with it. Going through that method keeps the
        // drawn slot and the reported position on one formula.
        const engine::Vec2 centre = page->convertToNodeSpace(armedSlotPosition(slot)) ;
        engine::Sprite* frame = engine::Sprite::create("ShopScene/slotbg.png");
        frame->setPosition(centre);
        page->addChild(frame);
        // Gun 1 is only a picture to create the sprite with; weaBulletVisite swaps it for the
        // armed gun's or hides the icon.
        armedIcons_[static_cast<std::size_t>(slot)] = engine::Sprite::create(widgets::numberedPicture("ShopScene/littlegun%d.png", 1));
        armedIcons_[static_cast<std::size_t>(slot)]->setPosition(centre);
        page->addChild(armedIcons_[static_cast<std::size_t>(slot)], 1);
        centred_.push_back(frame);
        centred_.push_back(armedIcons_[static_cast<std::size_t>(slot)]);
        engine::Label* empty = engine::Label::create(vk::say("shop_armed_no_bullets", "No bullets: buy on card"),
                                                     ARMED_EMPTY_TEXT_SIZE);
        empty->setAnchorPoint({0.5f, 0.5f});
        empty->setTextColor(ARMED_EMPTY_COLOUR);
        empty->setPosition(centre + engine::Vec2{0, ARMED_EMPTY_TEXT_Y});
        // Order 2 draws the notice over the icon, which is at 1, and the frame, which is at 0.
        page->addChild(empty, 2);
        armedEmpty_[static_cast<std::size_t>(slot)] = empty;
        centred_.push_back(empty);
    }
}

// Redraws the gun page from the stock alone, so it can be called after any change and as often as
// needed.
void ShopScene::weaBulletVisite() {
    const vk::ShopStock& stock = shop_.stock();
    for (int gun = 0; gun < GUN_TYPE_COUNT; ++gun) {
        GunCard& card = gunCards_[gun];
        const bool unlocked = stock.guns[gun].unlocked;
        const bool maxLevel = vk::isGunAtMaxLevel(stock, gun);
        const bool full = vk::isAmmunitionFull(stock, gun);
        card.lock->setVisible(!unlocked);
        // Guns keep the unlocked flag apart from the level, so a locked gun is given 0 here
        // whatever level its record holds.
        widgets::showLevel(card.marks, unlocked ? stock.guns[gun].level : 0);
        card.ammunition->setString(unlocked ? ammunitionText(stock, gun) : "");
        // An unlocked gun that is not in use reads NEW for as long as it stays unarmed, not just
        // after it is bought.
        card.badge->setString(!unlocked                 ? ""
                              : vk::isArmed(stock, gun) ? vk::say("shop_armed", "ARMED")
                                                        : vk::say("shop_new", "NEW"));
        widgets::showButton(card.buttons.unlock, !unlocked, vk::GUN_UNLOCK_PRICE[gun], stock.gold);
        widgets::showButton(card.buttons.upgrade, unlocked && !maxLevel, vk::gunUpgradePrice(stock, gun), stock.gold);
        widgets::showButton(card.buttons.ammunition, unlocked && !full, vk::ammunitionPrice(stock, gun), stock.gold);
        card.maxLevel->setVisible(unlocked && maxLevel);
        card.ammunitionFull->setVisible(unlocked && full);
    }
    for (int slot = 0; slot < vk::ARMED_SLOT_COUNT; ++slot) {
        engine::Sprite* icon = armedIcons_[static_cast<std::size_t>(slot)];
        const int gun = stock.armedSlots[static_cast<std::size_t>(slot)];
        icon->setVisible(gun != vk::NO_GUN);
        if (gun != vk::NO_GUN) icon->setTexture(widgets::numberedPicture("ShopScene/littlegun%d.png", gun));
        // The NO_GUN test must come first, because it keeps that value from being used as an index
        // into the guns.
        armedEmpty_[static_cast<std::size_t>(slot)]->setVisible(gun != vk::NO_GUN && stock.guns[gun].bullets == 0);
    }
}

// A point 35 above the card's middle, which keeps it clear of the button row at the bottom. It is
// taken through the card's node, so it moves with the page.
engine::Vec2 ShopScene::gunCardPosition(int gun) const {
    return gunCards_[static_cast<std::size_t>(gun)].root->convertToWorldSpace(
        {layout::GUN_CARD.width / 2, layout::GUN_CARD.height / 2 + 35});
}

// The slot's centre: its bottom edge plus half its height, so a slot from 100 with height 80 gives
// y 140. weaponID places the frames by it, and armedSlotAt tests the same band, so the three must
// change together.
engine::Vec2 ShopScene::armedSlotPosition(int slot) const {
    const engine::Node* page = pageNodes_[0];
    const float x = visible_.width / 2 + layout::ARMED_AREA_FROM_CENTRE + layout::ARMED_AREA_WIDTH / 2;
    const auto s = static_cast<std::size_t>(slot);
    return page->convertToWorldSpace({x, layout::ARMED_SLOT_BOTTOM[s] + layout::ARMED_SLOT_HEIGHT[s] / 2});
}

// Covers the whole column from the bottom of slot 1 up to 50 above the shotgun slot's centre,
// including the shotgun slot and any gaps. Taking slot 1 for the lower bound assumes that it is
// the lowest slot.
bool ShopScene::inArmedArea(engine::Vec2 world) const {
    const engine::Vec2 p = pageNodes_[0]->convertToNodeSpace(world);
    const float left = visible_.width / 2 + layout::ARMED_AREA_FROM_CENTRE;
    return p.x >= left && p.x <= left + layout::ARMED_AREA_WIDTH && p.y >= layout::ARMED_SLOT_BOTTOM[1] &&
           p.y <= layout::SHOTGUN_SLOT_Y + 50;
}

// Gives the slot under the point, or nothing when the point is beside the column or outside both
// slots' bands. The edges count as inside, and where two bands touch the lower index wins.
std::optional<int> ShopScene::armedSlotAt(engine::Vec2 world) const {
    const engine::Vec2 p = pageNodes_[0]->convertToNodeSpace(world);
    const float left = visible_.width / 2 + layout::ARMED_AREA_FROM_CENTRE;
    if (p.x < left || p.x > left + layout::ARMED_AREA_WIDTH) return std::nullopt;
    for (int slot = 0; slot < vk::ARMED_SLOT_COUNT; ++slot) {
        const auto s = static_cast<std::size_t>(slot);
        if (p.y >= layout::ARMED_SLOT_BOTTOM[s] && p.y <= layout::ARMED_SLOT_BOTTOM[s] + layout::ARMED_SLOT_HEIGHT[s]) {
            return slot;
        }
    }
    return std::nullopt;
}

// A drop outside the area changes nothing. A drop inside it but on neither slot, such as on the
// shotgun's, passes an empty slot and leaves the choice to armGun.
void ShopScene::dropGunCard(int gun, engine::Vec2 at) {
    if (!inArmedArea(at)) return;
    rearrange([gun, slot = armedSlotAt(at)](vk::ShopStock& s) { return vk::armGun(s, gun, slot); }, SOUND_EQUIP);
}

// A tap takes the gun out. A drag acts only when it ends on a different slot, so letting go over
// the same slot or outside the slots leaves the gun where it was.
void ShopScene::dropArmedSlot(int slot, engine::Vec2 at, bool moved) {
    if (!moved) {
        rearrange([slot](vk::ShopStock& s) { return vk::disarmGun(s, slot); }, SOUND_EQUIP);
        return;
    }
    const std::optional<int> target = armedSlotAt(at);
    if (target && *target != slot) {
        rearrange([slot, to = *target](vk::ShopStock& s) { return vk::moveArmedGun(s, slot, to); }, SOUND_EQUIP);
    }
}
