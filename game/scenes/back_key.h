// The back key (Escape on the desktop): in a battle it opens the pause dialog, or closes what the pause
// dialog shows on top (settings, the stamina dialog) and then resumes; elsewhere it closes the open popup.
// The continue offer, the result and the sign-in award wait for their own buttons.
#pragma once

namespace vk {

void backKeyPressed();

}  // namespace vk
