// The pieces every shop card is made of: a card background, a row of level marks, a buy button with its
// price, a small text. Kept apart so the three pages build their cards alike.
#pragma once

#include "engine/scene/geometry.h"
#include "game/scenes/shop_scene.h"

#include <functional>
#include <string>
#include <vector>

namespace vk::shop_widgets {

// Ten digits, no thousands mark.
inline constexpr const char* PRICE_DIGITS = "ShopScene/coinnumber.png";

// A picture numbered from 1 for the index from 0 ("ShopScene/gun%d.png", 0 → "ShopScene/gun1.png").
std::string numberedPicture(const char* format, int index);

// The buttons and signs whose pictures carry words, in the current language.
std::string unlockPicture();
std::string maxLevelPicture();
std::string ammunitionFullPicture();
std::string levelsPicture();
std::string tabPicture(int page);   // 1 guns, 2 props, 3 defences

engine::Node* addCard(engine::Node* page, const std::string& background, engine::Vec2 at);
engine::Sprite* addPicture(engine::Node* card, const std::string& picture, engine::Vec2 at, float scale = 1);
engine::Label* addText(engine::Node* card, const std::string& text, engine::Vec2 at, float size);

// `count` marks centred on y; the first `level` of them lit.
std::vector<engine::Sprite*> addLevelMarks(engine::Node* card, int count, float y);
void showLevel(const std::vector<engine::Sprite*>& marks, int level);

// A button of the page's menu at a card-relative position; `onTap` runs when it is released on it.
ShopButton addButton(engine::Menu* menu, engine::Node* card, const std::string& picture, engine::Vec2 offset,
                     float scale, std::function<void()> onTap);
// Shows the button with its price, greyed when the gold does not cover it; or hides it.
void showButton(const ShopButton& button, bool shown, int price, int gold);

}  // namespace vk::shop_widgets
