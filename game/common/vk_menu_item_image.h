// VkMenuItemImage: a VkMenuItemSprite whose picture is a sprite made from an image file.
#pragma once

#include <string>

#include "game/common/vk_menu_item_sprite.h"

class VkMenuItemImage : public VkMenuItemSprite {
public:
    // Always succeeds; an empty path gives an item with no picture, no size and no press feedback.
    static VkMenuItemImage* create(const std::string& imagePath, Callback callback);
};
