/*
 * Keeps up to three look nodes as children and shows one of them at a time. The look setters go
 * through replaceLook, which swaps the child, recentres the looks and refreshes visibility.
 * Constructor arguments wait in the pending references until init can add them as children.
 */
#include "engine/scene/button.h"

namespace engine {

Button::Button(Node* normal, Node* pressed, Node* disabled)
    : pendingNormal_(normal), pendingPressed_(pressed), pendingDisabled_(disabled) {}

bool Button::init() {
    if (!Widget::init()) return false;
    setNormalLook(pendingNormal_.get());
    setPressedLook(pendingPressed_.get());
    setDisabledLook(pendingDisabled_.get());
    pendingNormal_.reset();
    pendingPressed_.reset();
    pendingDisabled_.reset();
    setTouchEnabled(true);
    return true;
}

// The slot changes before the last two calls because both read the stored pointers. A null look
// just empties the slot.
void Button::replaceLook(Node*& slot, Node* look) {
    if (slot == look) return;
    if (look) {
        look->setAnchorPoint({0.5f, 0.5f});
        addChild(look);
    }
    if (slot) removeChild(slot, true);
    slot = look;
    centreLooks();
    onLookStateChanged();
}

void Button::setNormalLook(Node* look) {
    replaceLook(normal_, look);
    // Clearing the normal look keeps the last size.
    if (normal_) setContentSize(normal_->contentSize());
}

void Button::setPressedLook(Node* look) { replaceLook(pressed_, look); }

void Button::setDisabledLook(Node* look) { replaceLook(disabled_, look); }

void Button::setContentSize(Size size) {
    Widget::setContentSize(size);
    centreLooks();
}

void Button::centreLooks() {
    const Vec2 centre{contentSize().width / 2, contentSize().height / 2};
    for (Node* look : {normal_, pressed_, disabled_}) {
        if (look) look->setPosition(centre);
    }
}

Node* Button::shownLook() const {
    // A disabled button without a disabled look shows the normal one, since the pressed look also
    // needs isEnabled().
    if ((!isEnabled() || !isBright()) && disabled_) return disabled_;
    if (isEnabled() && isHighlighted() && pressed_) return pressed_;
    return normal_;
}

void Button::onLookStateChanged() {
    Node* shown = shownLook();
    for (Node* look : {normal_, pressed_, disabled_}) {
        if (look) look->setVisible(look == shown);
    }
}

}  // namespace engine
