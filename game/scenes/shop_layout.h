// Where things stand in the shop, in design units of a 1024 × 768 screen. Pages lie side by side, one
// screen width apart; positions on a page are screen positions while that page is shown.
#pragma once

#include "engine/scene/geometry.h"

#include <array>

namespace vk::shop_layout {

inline constexpr int PAGE_GUNS = 1;
inline constexpr int PAGE_PROPS = 2;
inline constexpr int PAGE_DEFENCES = 3;
inline constexpr int PAGE_COUNT = 3;

inline constexpr float TOP_BAR_Y = 713;
inline constexpr engine::Vec2 HOME_BUTTON = {55, TOP_BAR_Y};
inline constexpr float LEVEL_BUTTON_FROM_RIGHT = 85;
inline constexpr std::array<float, PAGE_COUNT> TAB_X = {460, 615, 770};
inline constexpr engine::Vec2 SCORE_BAR = {220, 733};
inline constexpr engine::Vec2 STAMINA_IN_SCORE_BAR = {26, 0};
inline constexpr engine::Vec2 GOLD_ICON = {130, 683};
inline constexpr engine::Vec2 GOLD_NUMBER = {155, 683};

// Gun cards: three columns, two rows, on the left of the page.
inline constexpr engine::Size GUN_CARD = {236, 262};
inline constexpr std::array<float, 3> GUN_CARD_X = {140, 385, 630};
inline constexpr std::array<float, 2> CARD_ROW_Y = {470, 195};

// The armed slots lie right of the screen centre: x from width / 2 + 254 to width / 2 + 455.
inline constexpr float ARMED_AREA_FROM_CENTRE = 254;
inline constexpr float ARMED_AREA_WIDTH = 201;
inline constexpr std::array<float, 2> ARMED_SLOT_BOTTOM = {263, 146};
inline constexpr std::array<float, 2> ARMED_SLOT_HEIGHT = {92, 94};
inline constexpr float SHOTGUN_SLOT_Y = 425;

// Prop cards: four columns, two rows; the four battle slots two by two in the armed area.
inline constexpr engine::Size PROP_CARD = {176, 262};
inline constexpr std::array<float, 4> PROP_CARD_X = {110, 295, 480, 665};
inline constexpr engine::Size PROP_SLOT = {92, 92};
inline constexpr std::array<engine::Vec2, 4> PROP_SLOT_OFFSET = {{{-50, 55}, {50, 55}, {-50, -60}, {50, -60}}};
inline constexpr float PROP_SLOTS_Y = 250;

// Defence cards: one row of five.
inline constexpr engine::Size DEFENCE_CARD = {190, 330};
inline constexpr float DEFENCE_CARD_FIRST_X = 112;
inline constexpr float DEFENCE_CARD_STEP = 200;
inline constexpr float DEFENCE_ROW_Y = 330;

inline constexpr engine::Vec2 GUIDE_FINGER_FROM_CENTRE = {198, 350};

// A touch that moves less than this is a tap; a page drag beyond a sixth of the width turns the page.
inline constexpr float TAP_SLOP = 12;
inline constexpr float PAGE_TURN_FRACTION = 1.0f / 6;
inline constexpr float PAGE_SLIDE_SECONDS = 0.25f;

}  // namespace vk::shop_layout
