// VkMenuItemSprite: the game's image button. While a finger is down on it the picture shrinks to 80 %
// and stays centred, and so does every other child (a badge, a label); it springs back when the finger
// leaves or lifts. The item is positioned by its centre; the picture sits at its lower-left corner.
#pragma once

#include "engine/scene/menu_item.h"

class VkMenuItemSprite : public engine::MenuItem {
public:
    static constexpr float kPressedScale = 0.8f;
    static constexpr int kNormalImageTag = 1;

    ~VkMenuItemSprite() override = default;

    // Sets the callback and the picture (which may be null) and lets tint and fade reach the picture.
    bool initWithNormalSprite(engine::Node* sprite, Callback callback);

    engine::Node* getNormalImage() const { return normalImage; }
    void setNormalImage(engine::Node* image);

    void selected() override;
    void unselected() override;

protected:
    engine::Node* normalImage = nullptr;   // a child of the item
};
