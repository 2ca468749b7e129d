/*
 * Keeps one picture as a child of the menu item and scales all children while the item is pressed.
 */
#include "game/common/vk_menu_item_sprite.h"

bool VkMenuItemSprite::initWithNormalSprite(engine::Node* sprite, Callback callback) {
    setCallback(std::move(callback));
    setNormalImage(sprite);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

void VkMenuItemSprite::setNormalImage(engine::Node* image) {
    // Without this return, setting the current picture again would add it a second time and then
    // remove it.
    if (image == normalImage) return;
    if (image) {
        addChild(image, 0, kNormalImageTag);
        image->setAnchorPoint({0, 0});
        image->setPosition(0, 0);
    }
    if (normalImage) removeChild(normalImage, true);
    normalImage = image;
    // The item takes its size from the picture, so no picture means a size of zero.
    setContentSize(image ? image->contentSize() : engine::Size{});
}

void VkMenuItemSprite::selected() {
    MenuItem::selected();
    if (!normalImage) return;
    const engine::Size size = normalImage->contentSize();
    normalImage->setScale(kPressedScale);
    // A tenth of the size on each side centres the 80 % picture: 200 by 80 moves to (20, 8) and
    // shows as 160 by 64.
    normalImage->setPosition(static_cast<float>(static_cast<int>(size.width * 0.1f)),
                             static_cast<float>(static_cast<int>(size.height * 0.1f)));
    for (engine::Node* child : children()) child->setScale(kPressedScale);
}

void VkMenuItemSprite::unselected() {
    MenuItem::unselected();
    if (!normalImage) return;
    normalImage->setScale(1);
    normalImage->setPosition(0, 0);
    // Every child returns to scale 1, so a scale of its own is lost after a press.
    for (engine::Node* child : children()) child->setScale(1);
}
