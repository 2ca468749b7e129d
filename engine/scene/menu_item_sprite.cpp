/*
 * Holds up to three child nodes as looks and shows the one that fits the item's state. The
 * constructor only keeps references, because the looks become children in init(). Later changes of
 * look or state end in showLookForState(), which sets visibility on all of them.
 */
#include "engine/scene/menu_item_sprite.h"

namespace engine {

MenuItemSprite::MenuItemSprite(Node* normal, Node* selected, Node* disabled, Callback callback)
    : MenuItem(std::move(callback)), pendingNormal_(normal), pendingSelected_(selected), pendingDisabled_(disabled) {}

bool MenuItemSprite::init() {
    if (!MenuItem::init()) return false;
    setNormalLook(pendingNormal_.get());
    setSelectedLook(pendingSelected_.get());
    setDisabledLook(pendingDisabled_.get());
    // As children the looks are now retained by the item, so the references held since
    // construction can go.
    pendingNormal_.reset();
    pendingSelected_.reset();
    pendingDisabled_.reset();
    return true;
}

void MenuItemSprite::replaceLook(Node*& slot, Node* look) {
    // Without this return, addChild would refuse the look it already has and removeChild would
    // then drop it.
    if (slot == look) return;
    if (look) {
        look->setAnchorPoint({0, 0});
        look->setPosition(0, 0);
        addChild(look);
    }
    if (slot) removeChild(slot, true);
    slot = look;
    showLookForState();
}

void MenuItemSprite::setNormalLook(Node* look) {
    replaceLook(normal_, look);
    setContentSize(normal_ ? normal_->contentSize() : Size{});
}

void MenuItemSprite::setSelectedLook(Node* look) { replaceLook(selected_, look); }

void MenuItemSprite::setDisabledLook(Node* look) { replaceLook(disabled_, look); }

void MenuItemSprite::selected() {
    MenuItem::selected();
    showLookForState();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    showLookForState();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    showLookForState();
}

void MenuItemSprite::showLookForState() {
    Node* shown = normal_;
    // Disabled wins over selected: a disabled item with no disabled look shows the normal one even
    // while isSelected() is true.
    if (!isEnabled() && disabled_) {
        shown = disabled_;
    } else if (isEnabled() && isSelected() && selected_) {
        shown = selected_;
    }
    for (Node* look : {normal_, selected_, disabled_}) {
        if (look) look->setVisible(look == shown);
    }
}

}  // namespace engine
