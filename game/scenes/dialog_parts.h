// Pieces the pause, continue and result dialogs share: the layout root that stays at the bottom centre
// of the visible area, the level sign, button wiring with the click on touch-down, and the settings
// panel (sound, music, language).
#pragma once

#include "engine/scene/geometry.h"
#include "engine/scene/menu_item.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class Button;
class Node;
class Sprite;
}  // namespace engine

namespace vk::dialogs {

// Keeps the layout root at (visible width × 0.5, 0) and the dialog layer covering the visible area.
void keepOnScreen(engine::Node* dialog, engine::Node* root);

// The 1-based scene and level numbers at either side of the sign, drawn from "pausebanner/level123.png".
void initSceneLevelSign(int sceneNumber, int levelNumber, engine::Node* parent, int z);

// How long a dialog is on screen before its buttons take a press.
inline constexpr std::int64_t DIALOG_TAP_DELAY_MICROS = 500000;

// The button `name` under the layout node with `holderTag`: the click on touch-down, `action` on release,
// for a press that began once the dialog had been on screen for DIALOG_TAP_DELAY_MICROS.
// Null (with a log line) when the layout lacks it.
engine::Button* wireButton(engine::Node* root, int holderTag, const char* name, std::function<void()> action);

// A menu item's callback for a dialog that appears now: the same guard as wireButton's, for dialogs
// built of menu items (a press released before the moment has passed does nothing).
engine::MenuItem::Callback afterAMoment(std::function<void()> action);

// The tutorial's dialogs show only "gobtn", in the place of "reloadbtn".
void keepOnlyGoButton(engine::Node* root, int holderTag);

// The dialog's body on its board, in place of the one shown before (after a change of language). The
// boxes are in the layout root's space: the board spans x -310..310, y 155..625.
void showBody(engine::Node* root, const std::string& text, const engine::Rect& box);
inline constexpr engine::Rect BODY_UNDER_SIGN = {-270, 400, 540, 50};     // between the level sign and the coins
inline constexpr engine::Rect BODY_OVER_BUTTONS = {-270, 335, 540, 110};  // between the level sign and the buttons
inline constexpr engine::Rect BODY_OVER_ANSWERS = {-270, 290, 540, 36};   // one line between the countdown and the answers

// The settings panel, built anew on each press of "settingbtn" and added to the dialog at z 150.
// `closed` runs after it is hidden, so the dialog can show its title in the chosen language.
engine::Sprite* showSettingsPanel(engine::Node* dialog, std::function<void()> closed);

}  // namespace vk::dialogs
