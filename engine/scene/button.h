// Button: a widget with three looks (normal, pressed, disabled), any nodes, so the media layer can pass
// sprites. Touch is on from the start. Not enabled or not bright shows the disabled look; a finger on
// it shows the pressed look; a missing look falls back to the normal one. The button takes the normal
// look's size; looks are centred on it. Games play the click on Began and act on Ended.
#pragma once

#include "engine/scene/widget.h"

namespace engine {

class Button : public Widget {
public:
    static Button* create(Node* normal = nullptr, Node* pressed = nullptr, Node* disabled = nullptr) {
        return createObject<Button>(normal, pressed, disabled);
    }
    Button(Node* normal, Node* pressed, Node* disabled);
    bool init() override;

    Node* normalLook() const { return normal_; }
    Node* pressedLook() const { return pressed_; }
    Node* disabledLook() const { return disabled_; }
    void setNormalLook(Node* look);
    void setPressedLook(Node* look);
    void setDisabledLook(Node* look);
    void setContentSize(Size size) override;

    Node* shownLook() const;

protected:
    void onLookStateChanged() override;

private:
    void replaceLook(Node*& slot, Node* look);
    void centreLooks();

    Node* normal_ = nullptr;   // children of the button
    Node* pressed_ = nullptr;
    Node* disabled_ = nullptr;
    RefPtr<Node> pendingNormal_, pendingPressed_, pendingDisabled_;   // held from construction to init
};

}  // namespace engine
