// The body of a dialog: the sentence that says what the dialog is for, written on the dialog's light
// face in dark ink, wrapped inside a box of the dialog's own coordinates and centred in it.
#pragma once

#include <string>

#include "engine/scene/geometry.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace vk {

engine::Label* addDialogBody(engine::Node* dialog, const std::string& text, const engine::Rect& box,
                             float fontSize = 24);

// The three notices of the endless mode (the level selection's and the result's), each a picture with
// its title in the current language and a body under it.
enum class EndlessNotice { Unlocked, Locked, UsedUp };
std::string endlessNoticePicture(EndlessNotice notice);
void addEndlessNoticeBody(engine::Node* notice, EndlessNotice which);

}  // namespace vk
