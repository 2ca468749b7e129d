// MenuItemSprite: a menu item with three looks (normal, selected, disabled), any nodes, shown one at a
// time by state. A missing selected or disabled look falls back to the normal one. The item takes the
// normal look's size; looks sit at its lower-left corner.
#pragma once

#include "engine/scene/menu_item.h"

namespace engine {

class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, Callback callback = {}) {
        return createObject<MenuItemSprite>(normal, selected, disabled, std::move(callback));
    }
    MenuItemSprite(Node* normal, Node* selected, Node* disabled, Callback callback);
    bool init() override;

    Node* normalLook() const { return normal_; }
    Node* selectedLook() const { return selected_; }
    Node* disabledLook() const { return disabled_; }
    void setNormalLook(Node* look);
    void setSelectedLook(Node* look);
    void setDisabledLook(Node* look);

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

private:
    void replaceLook(Node*& slot, Node* look);
    void showLookForState();

    Node* normal_ = nullptr;     // children of the item
    Node* selected_ = nullptr;
    Node* disabled_ = nullptr;
    RefPtr<Node> pendingNormal_, pendingSelected_, pendingDisabled_;   // held from construction to init
};

}  // namespace engine
