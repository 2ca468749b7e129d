// MenuItemImage: a menu item whose three looks are sprites made from picture files. An empty selected or
// disabled path leaves that look to the normal one.
#pragma once

#include <string>

#include "engine/scene/menu_item_sprite.h"

namespace engine {

class MenuItemImage : public MenuItemSprite {
public:
    static MenuItemImage* create(const std::string& normal, const std::string& selected,
                                 const std::string& disabled, Callback callback = {});
    static MenuItemImage* create(const std::string& normal, const std::string& selected, Callback callback = {}) {
        return create(normal, selected, "", std::move(callback));
    }
    using MenuItemSprite::MenuItemSprite;

    void setNormalImage(const std::string& file);
    void setSelectedImage(const std::string& file);
    void setDisabledImage(const std::string& file);
};

}  // namespace engine
