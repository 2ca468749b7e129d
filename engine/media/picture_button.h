// Picture buttons: core's Button with sprite looks made from picture files.
#pragma once

#include <string>

#include "engine/scene/button.h"

namespace engine {

// Empty pressed or disabled names leave those looks to the normal one.
Button* createPictureButton(const std::string& normal, const std::string& pressed = "",
                            const std::string& disabled = "");
void setPictureButtonLooks(Button* button, const std::string& normal, const std::string& pressed = "",
                           const std::string& disabled = "");

}  // namespace engine
