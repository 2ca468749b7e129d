// The defence page: the rock, the iron plate, the missile, the fence and the mine, each unlocked and then
// upgraded to its last level. The battle sets them up by itself when they are owned.
#include "engine/media/sprite.h"
#include "engine/scene/menu.h"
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
// The key of each name's Chinese words, and its English words.
constexpr std::array<std::array<const char*, 2>, vk::DEFENCE_KIND_COUNT> DEFENCE_NAMES = {
    {{"defence_rock", "Rock"}, {"defence_plate", "Iron plate"}, {"defence_missile", "Missile"}, {"defence_fence", "Fence"},
     {"defence_mine", "Mine"}}};

}  // namespace

// Builds the defence cards once and afterwards redraws them from the stock. defenseID keeps the
// pointer to each changing part in defenceCards_, and refreshDefences reads those pointers without
// a null check, so the page has to be built first. A tap hands buy a small rule that acts on the
// ShopStock, and the cards hold no state of their own: what they show is worked out again from the
// stock's levels and gold.
void ShopScene::defenseID(engine::Node* page) {
    engine::Menu* menu = engine::Menu::create();
    page->addChild(menu, 1);
    for (int defence = 0; defence < vk::DEFENCE_KIND_COUNT; ++defence) {
        const auto d = static_cast<std::size_t>(defence);
        DefenceCard& card = defenceCards_[d];
        const engine::Vec2 at = {layout::DEFENCE_CARD_FIRST_X + layout::DEFENCE_CARD_STEP * static_cast<float>(defence),
                                 layout::DEFENCE_ROW_Y};
        card.root = widgets::addCard(page, "ShopScene/defcardbg.png", at);
        widgets::addText(card.root, vk::say(DEFENCE_NAMES[d][0], DEFENCE_NAMES[d][1]), {0, 140}, 20);
        // The pictures are numbered from 1 and the defences from 0, so defence 0 uses def1.png and
        // defence 4 uses def5.png.
        widgets::addPicture(card.root, "ShopScene/defense/def" + std::to_string(defence + 1) + ".png", {0, 55});
        card.lock = widgets::addPicture(card.root, "ShopScene/lock.png", {0, 55});
        card.marks = widgets::addLevelMarks(card.root, def_max_up[d], -40);
        // Shares its place with the unlock and upgrade buttons below, so refreshDefences must let
        // only one of the three show.
        card.maxLevel = widgets::addPicture(card.root, widgets::maxLevelPicture(), {0, -110}, 0.9f);
        // The button is looked up when tapped, because the field is still being assigned while
        // this callback is made. The index is captured by value since the loop variable is gone by
        // then.
        card.buttons.unlock = widgets::addButton(menu, card.root, widgets::unlockPicture(), {0, -110}, 1, [this, defence] {
            buy([defence](vk::ShopStock& s) { return vk::unlockDefence(s, defence); },
                defenceCards_[static_cast<std::size_t>(defence)].buttons.unlock, SOUND_SHOP_UNLOCK);
        });
        card.buttons.upgrade = widgets::addButton(menu, card.root, "ShopScene/upgradebtn.png", {0, -110}, 1.2f, [this, defence] {
            buy([defence](vk::ShopStock& s) { return vk::upgradeDefence(s, defence); },
                defenceCards_[static_cast<std::size_t>(defence)].buttons.upgrade, SOUND_UPGRADE);
        });
    }
}

void ShopScene::refreshDefences() {
    const vk::ShopStock& stock = shop_.stock();
    for (int defence = 0; defence < vk::DEFENCE_KIND_COUNT; ++defence) {
        const auto d = static_cast<std::size_t>(defence);
        DefenceCard& card = defenceCards_[d];
        // There is no separate unlocked flag here: level 0 means locked, and unlocking has to
        // raise the level above it.
        const bool unlocked = stock.defences[d] > 0;
        const bool maxLevel = vk::isDefenceAtMaxLevel(stock, defence);
        card.lock->setVisible(!unlocked);
        widgets::showLevel(card.marks, stock.defences[d]);
        widgets::showButton(card.buttons.unlock, !unlocked, vk::DEFENCE_UNLOCK_PRICE[d], stock.gold);
        // The price is worked out even for a locked or fully upgraded defence, so
        // defenceUpgradePrice has to accept every level.
        widgets::showButton(card.buttons.upgrade, unlocked && !maxLevel, vk::defenceUpgradePrice(stock, defence),
                            stock.gold);
        card.maxLevel->setVisible(unlocked && maxLevel);
    }
}
