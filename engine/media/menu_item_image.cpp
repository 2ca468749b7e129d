/*
 * Makes a sprite from each picture path and hands the sprites to the base class as the looks of a
 * menu item.
 */
#include "engine/media/menu_item_image.h"

#include "engine/media/sprite.h"

namespace engine {
namespace {

// An empty path gives null without trying to load a sprite, which is how a look is left unset.
Node* lookFor(const std::string& file) { return file.empty() ? nullptr : Sprite::create(file); }

}  // namespace

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, Callback callback) {
    return createObject<MenuItemImage>(lookFor(normal), lookFor(selected), lookFor(disabled), std::move(callback));
}

// These setters build a new sprite on each call, and an empty file name passes null as that look.
void MenuItemImage::setNormalImage(const std::string& file) { setNormalLook(lookFor(file)); }
void MenuItemImage::setSelectedImage(const std::string& file) { setSelectedLook(lookFor(file)); }
void MenuItemImage::setDisabledImage(const std::string& file) { setDisabledLook(lookFor(file)); }

}  // namespace engine
