/*
 * Builds buttons from picture paths, and replaces the looks of an existing button, by turning each
 * path into a sprite.
 */
#include "engine/media/picture_button.h"

#include "engine/media/sprite.h"

namespace engine {
namespace {

// An empty path gives null, so no sprite is created for that look.
Node* lookFor(const std::string& file) { return file.empty() ? nullptr : Sprite::create(file); }

}  // namespace

Button* createPictureButton(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    return Button::create(lookFor(normal), lookFor(pressed), lookFor(disabled));
}

void setPictureButtonLooks(Button* button, const std::string& normal, const std::string& pressed,
                           const std::string& disabled) {
    // A null button is ignored before any sprite is made. Otherwise all three looks are replaced,
    // so an omitted path passes null for its look.
    if (!button) return;
    button->setNormalLook(lookFor(normal));
    button->setPressedLook(lookFor(pressed));
    button->setDisabledLook(lookFor(disabled));
}

}  // namespace engine
