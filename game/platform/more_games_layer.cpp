/*
 * Puts a tab on the left screen edge that opens a panel of other apps, each with an icon and a
 * title. The tab appears on entering if the icons are ready; otherwise a delayed retry of the list
 * logic runs, and the tab waits for the SHOW_MORE_GAME_MSG notification. Opening the panel
 * refreshes the process-wide list, and an entry's index then ties together its record, icon file
 * and place, so a tap needs to pass on only that number. While the panel is open the tab is
 * hidden, and closing brings it back.
 */
#include "game/platform/more_games_layer.h"

#include <algorithm>
#include <array>

#include "engine/base/log.h"
#include "engine/media/label.h"
#include "engine/media/menu_item_image.h"
#include "engine/media/sprite.h"
#include "engine/scene/actions/action_call.h"
#include "engine/scene/actions/action_delay.h"
#include "engine/scene/actions/action_move.h"
#include "engine/scene/actions/action_sequence.h"
#include "engine/scene/menu.h"
#include "engine/scene/notification_center.h"
#include "game/common/screen_fit.h"
#include "game/common/utils.h"
#include "game/common/vk_animation.h"
#include "game/common/words.h"
#include "game/economy/profile_keys.h"
#include "game/economy/profile_store.h"
#include "game/platform/ad_and_analysis.h"

namespace {

constexpr const char* kRetryTimer = "initMoreGameData";
constexpr int kPanelZ = 10;
constexpr int kClosingMenuZ = 2;
// Used twice in closePanel, for the slide and for the wait before the removal, so the panel is
// gone from view when its nodes are taken away.
constexpr float kCloseSeconds = 0.2f;
constexpr int kClickFolder = 8;   // "09_General"
constexpr int kClickSound = 6;    // "home_button"

// Where an icon goes, measured from the panel's centre. The anchor is the icon corner nearest the
// centre, so an icon of another size grows outwards and the gap in the middle stays.
struct EntryPlace {
    engine::Vec2 anchor;
    engine::Vec2 position;
};
// Entries 0 to 3 fill upper left, upper right, lower left and lower right. Entry 0, for example,
// has its lower right corner 30 left of the centre and 30 above it.
constexpr std::array<EntryPlace, MORE_GAME_MAX_APPS> kEntryPlaces = {{
    {{1, 0}, {-30, 30}},
    {{0, 0}, {30, 30}},
    {{1, 1}, {-30, -30}},
    {{0, 1}, {30, -30}},
}};
// A title's middle under its icon's: the fixed offsets the layout gave fit 160 px icons only, so with the
// icons scaled to their place the lower row's titles stood far below their icons.
constexpr float kTitleBelowIcon = 30;
// Dark words on the panel's light face; the heading below its top frame.
constexpr engine::Color4B kTitleInk = {70, 40, 24, 255};
constexpr float kHeadingFromTop = 50;
constexpr float kIconSide = 96;

}  // namespace

bool MoreGamesLayer::init() { return Layer::init(); }

void MoreGamesLayer::onEnter() {
    Layer::onEnter();
    engine::NotificationCenter::instance().addObserver(this, "SHOW_MORE_GAME_MSG", [this](engine::Ref*) {
        showMoreGameBtn();
    });
    if (iconsReady()) {
        showMoreGameBtn();
    } else {
        // The observer above is already in place, so a message sent as a result of this retry
        // finds the layer listening.
        scheduleOnce([](float) { initMoreGameData(); }, kRetryDelay, kRetryTimer);
    }
}

void MoreGamesLayer::onExit() {
    engine::NotificationCenter::instance().removeObserver(this, "SHOW_MORE_GAME_MSG");
    Layer::onExit();
}

bool MoreGamesLayer::onBackKey() {
    // False reports the key as not taken, which lets backKeyPressed go on to its other choices.
    if (!isPanelOpen()) return false;
    closePanel(true);
    return true;
}

void MoreGamesLayer::showMoreGameBtn() {
    engine::log("MoreGamesLayer::showMoreGameBtn");
    // The message can come more than once; the old tab is removed so that two do not lie on each
    // other.
    if (buttonMenu_) buttonMenu_->removeFromParent();
    const engine::Size visible = engine::Director::instance().visibleSize();
    const char* tab = vk::profileStore().getBool(vk::key::china) ? "MoreGame/mores_CN.png" : "MoreGame/mores.png";
    engine::MenuItemImage* button = engine::MenuItemImage::create(tab, tab, [this](engine::MenuItem*) { openPanel(); });
    // Its whole width on the screen, against the left edge.
    button->setAnchorPoint({0, 0.5f});
    button->setPosition(0, visible.height * 0.5f);
    buttonMenu_ = engine::Menu::create({button});
    buttonMenu_->setPosition(0, 0);
    addChild(buttonMenu_);
}

void MoreGamesLayer::openPanel() {
    // The pointer doubles as the open flag, so a second call cannot build a second panel.
    if (panel_) return;
    AdAndAnalysis::onEvent("show_more_game");
    if (buttonMenu_) {
        buttonMenu_->setVisible(false);
        buttonMenu_->setEnabled(false);
    }
    const engine::Size visible = engine::Director::instance().visibleSize();
    panel_ = engine::Sprite::create("MoreGame/more.png");
    // With the right edge as anchor and x at 0, the panel starts wholly outside the left edge,
    // ready to fly in.
    panel_->setAnchorPoint({1, 0.5f});
    panel_->setPosition(0, visible.height * 0.5f);
    addChild(panel_, kPanelZ);
    // oneMoreGame looks up the tapped index in this same list, so it has to be set before the
    // entries are built.
    gMoreGamesLocalInfo = installedList();
    chinese_ = vk::profileStore().getBool(vk::key::china);

    const engine::Size panelSize = panel_->contentSize();
    const engine::Vec2 centre{panelSize.width * 0.5f, panelSize.height * 0.5f};
    // Swallows touches on the panel itself, so only the entries and the outside answer.
    engine::MenuItemImage* background = engine::MenuItemImage::create("MoreGame/bg.png", "MoreGame/bg.png");
    background->setAnchorPoint({0, 0});
    background->setPosition(0, 0);
    engine::Menu* backgroundMenu = engine::Menu::create({background});
    backgroundMenu->setPosition(0, 0);
    panel_->addChild(backgroundMenu);

    engine::Menu* items = engine::Menu::create();
    items->setPosition(centre);
    items->setAnchorPoint({0, 0});
    // Placed at the same point as the menu, so that a position worked out from an icon's box holds
    // for its title too.
    engine::Node* labels = engine::Node::create();
    labels->setPosition(centre);
    // ICON_NAMES and kEntryPlaces have MORE_GAME_MAX_APPS elements; a longer list is cut here to
    // keep the index inside them.
    const int shown = std::min<int>(static_cast<int>(gMoreGamesLocalInfo.size()), MORE_GAME_MAX_APPS);
    for (int i = 0; i < shown; ++i) {
        const auto& entry = gMoreGamesLocalInfo[static_cast<std::size_t>(i)];
        // An entry without a usable record leaves its place blank. The later ones do not move up,
        // since the index also picks the icon file.
        if (!entry) continue;
        const EntryPlace& place = kEntryPlaces[static_cast<std::size_t>(i)];
        engine::MenuItemImage* icon = engine::MenuItemImage::create(ICON_NAMES[i], ICON_NAMES[i],
                                                                    [this, i](engine::MenuItem*) { oneMoreGame(i); });
        icon->setTag(i);
        icon->setAnchorPoint(place.anchor);
        icon->setPosition(place.position);
        // A downloaded icon of any size fits the place the layout gives it.
        const engine::Size got = icon->contentSize();
        // A 160 px icon gets 96 / 160 = 0.6, while a 64 px one stays at 1 and is not enlarged. The
        // 1.0f in the inner list prevents a division by zero for a picture without size.
        icon->setScale(std::min(1.0f, kIconSide / std::max({got.width, got.height, 1.0f})));
        items->addItem(icon);
        engine::Label* title = engine::Label::create(chinese_ ? entry->titleCn : entry->titleEn, 22);
        title->setTextColor(kTitleInk);
        title->setAnchorPoint({0.5f, 0.5f});
        // Taken after the scaling. A 96 px icon of entry 0 spans y 30 to 126, which puts its
        // title's middle at x -78, y 0.
        const engine::Rect iconBox = icon->boundingBox();
        title->setPosition(iconBox.midX(), iconBox.minY() - kTitleBelowIcon);
        labels->addChild(title);
    }
    engine::Label* heading = engine::Label::create(vk::say("more_games", "More Games"), 30);
    heading->setTextColor(kTitleInk);
    heading->setAnchorPoint({0.5f, 0.5f});
    heading->setPosition(centre.x, panelSize.height - kHeadingFromTop);
    panel_->addChild(heading, 1);
    panel_->addChild(items, 1);
    panel_->addChild(labels, 1);
    panel_->runAction(VkAnimation::getLeftSideFlyInSeq());
    // After a resize it stands where the fly-in ends on the new screen.
    engine::Sprite* panel = panel_;
    // The callback holds its own pointer because closePanel clears panel_ while the sprite is
    // still sliding out.
    engine::NotificationCenter::instance().addObserver(panel, engine::Director::kVisibleSizeChanged, [panel](engine::Ref*) {
        panel->stopAllActions();
        panel->setPosition(VkAnimation::leftSideFlyInRest());
    });

    // An item as large as the screen, with a lower z than the panel, so it gets the taps that fall
    // beside the panel.
    engine::MenuItem* outside = engine::MenuItem::create([this](engine::MenuItem*) { closePanel(true); });
    outside->setContentSize(visible);
    outside->setAnchorPoint({0, 0});
    vk::followVisibleSize(outside, [outside](engine::Size size) { outside->setContentSize(size); });
    closingMenu_ = engine::Menu::create({outside});
    closingMenu_->setPosition(0, 0);
    addChild(closingMenu_, kClosingMenuZ);
}

void MoreGamesLayer::closePanel(bool animated) {
    if (!panel_) return;
    engine::Sprite* panel = panel_;
    engine::Menu* closing = closingMenu_;
    // Cleared before anything moves: the panel counts as closed at once, and a second call returns
    // at the check above. The copies keep the nodes reachable for finish.
    panel_ = nullptr;
    closingMenu_ = nullptr;
    auto finish = [this, panel, closing] {
        if (buttonMenu_) {
            buttonMenu_->setVisible(true);
            buttonMenu_->setEnabled(true);
        }
        Utils::myRemoveFromParentAndCleanup(panel);
        Utils::myRemoveFromParentAndCleanup(closing);
    };
    if (!animated) {
        finish();
        return;
    }
    closing->setEnabled(false);
    const float y = engine::Director::instance().visibleSize().height * 0.5f;
    // The fly-in may still be running, and its move would compete with the slide out.
    panel->stopAllActions();
    panel->runAction(engine::MoveToAction::create(kCloseSeconds, {0, y}));
    // Runs on the layer rather than on the panel, since finish removes the panel. The tab stays
    // hidden until then, so it cannot reopen the panel during the slide.
    runAction(engine::SequenceAction::create({engine::DelayAction::create(kCloseSeconds), engine::CallAction::create(finish)}));
}

void MoreGamesLayer::oneMoreGame(int index) {
    engine::log("MoreGamesLayer::oneMoreGame index:%d", index);
    if (index < 0 || index >= static_cast<int>(gMoreGamesLocalInfo.size()) || !gMoreGamesLocalInfo[static_cast<std::size_t>(index)]) return;
    // A copy, so the app id needed in the last step does not depend on the shared list staying
    // unchanged until then.
    const MORE_GAME_APP_INFO entry = *gMoreGamesLocalInfo[static_cast<std::size_t>(index)];
    AdAndAnalysis::onEvent("click_more_game", entry.titleCn);
    Utils::playEffect(kClickFolder, kClickSound);
    // Closed without the slide, so the tab is back and the panel removed before the store page is
    // asked for.
    closePanel(false);
    AdAndAnalysis::viewAppInStore(entry.appId);
}
