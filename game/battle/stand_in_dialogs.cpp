/*
 * Builds plain text dialogs for pausing, continuing and the end of a level, each on a modal layer
 * that is returned for the caller to place. The buttons report choices as text messages through
 * the notification center, so the dialogs need no link to the game scene. The pause dialog alone
 * also stops and restarts the director and removes itself.
 */
#include "game/battle/stand_in_dialogs.h"

#include "engine/media/label.h"
#include "engine/scene/director.h"
#include "engine/scene/menu.h"
#include "engine/scene/menu_item_sprite.h"
#include "engine/scene/notification_center.h"
#include "game/app/app_delegate.h"

#include <string>

namespace vk {
namespace {

constexpr float kTitleFontSize = 48;
constexpr float kButtonFontSize = 40;

engine::Vec2 screenCentre() {
    return {AppDelegate::_ScreenSize.width / 2, AppDelegate::_ScreenSize.height / 2};
}

void addTitle(engine::Node* dialog, const std::string& text, float y) {
    engine::Label* title = engine::Label::create(text, kTitleFontSize);
    title->setAnchorPoint({0.5f, 0.5f});
    title->setPosition(screenCentre().x, y);
    dialog->addChild(title);
}

engine::MenuItem* textButton(const std::string& text, engine::Vec2 at, engine::MenuItem::Callback callback) {
    engine::Label* look = engine::Label::create(text, kButtonFontSize);
    engine::MenuItem* item = engine::MenuItemSprite::create(look, nullptr, nullptr, std::move(callback));
    item->setAnchorPoint({0.5f, 0.5f});
    item->setPosition(at);
    return item;
}

void addButtons(engine::Node* dialog, std::vector<engine::MenuItem*> items) {
    engine::Menu* menu = engine::Menu::create(std::move(items));
    // With the menu at the origin, the buttons' positions are screen coordinates like those of the
    // titles.
    menu->setPosition(0, 0);
    dialog->addChild(menu);
}

void postText(const char* message, const char* text) {
    engine::NotificationCenter::instance().post(message, engine::TextObject::create(text));
}

}  // namespace

engine::ColorLayer* createStandInPauseDialog() {
    engine::ColorLayer* dialog = engine::ColorLayer::createModal();
    const engine::Vec2 centre = screenCentre();
    addTitle(dialog, "PAUSED", centre.y + 80);
    // The dialog is removed last, since that may release the button whose callback is still
    // running.
    addButtons(dialog, {textButton("RESUME", centre, [dialog](engine::MenuItem*) {
                   engine::Director::instance().resume();
                   postText("PAUSE_Game", "NO");
                   dialog->removeFromParent();
               })});
    // Creating the dialog already pauses the game, so it has to be shown: its one button is what
    // resumes.
    engine::Director::instance().pause();
    return dialog;
}

// Either button only posts its answer under the same message name. The dialog stays up until the
// receiver takes it away, and the director is not paused.
engine::ColorLayer* createStandInContinueDialog() {
    engine::ColorLayer* dialog = engine::ColorLayer::createModal();
    const engine::Vec2 centre = screenCentre();
    addTitle(dialog, "CONTINUE?", centre.y + 80);
    addButtons(dialog, {
                           textButton("YES", centre + engine::Vec2{-120, 0},
                                      [](engine::MenuItem*) { postText("continueGame", "YES"); }),
                           textButton("NO", centre + engine::Vec2{120, 0},
                                      [](engine::MenuItem*) { postText("continueGame", "NO"); }),
                       });
    return dialog;
}

// Has no buttons and posts nothing, so closing it is up to the caller.
engine::ColorLayer* createStandInResultDialog(bool won, int score) {
    engine::ColorLayer* dialog = engine::ColorLayer::createModal();
    const engine::Vec2 centre = screenCentre();
    addTitle(dialog, won ? "LEVEL WON" : "LEVEL LOST", centre.y + 60);
    addTitle(dialog, "SCORE " + std::to_string(score), centre.y - 20);
    return dialog;
}

}  // namespace vk
