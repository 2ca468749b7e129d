/*
 * Makes a menu item from an image path. The item is autoreleased, so a caller that keeps it must
 * attach or retain it.
 */
#include "game/common/vk_menu_item_image.h"

#include "engine/media/sprite.h"

VkMenuItemImage* VkMenuItemImage::create(const std::string& imagePath, Callback callback) {
    engine::Sprite* sprite = imagePath.empty() ? nullptr : engine::Sprite::create(imagePath);
    auto* item = new VkMenuItemImage();
    item->init();
    item->initWithNormalSprite(sprite, std::move(callback));
    item->autorelease();
    return item;
}
