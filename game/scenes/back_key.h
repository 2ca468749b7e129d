// The back key (Escape on the desktop): in a battle it opens the pause dialog, or closes what the pause
// dialog shows on top (settings, the stamina dialog) and then resumes; on the level selection it closes
// the open popup or goes home, the shop goes home, and on the home screen it closes the settings or the
// cross-promotion panel or asks whether to leave the game. A loading screen ignores it. The continue
// offer, the result and the sign-in award wait for their own buttons; the rate prompt takes it as "later".
#pragma once

namespace vk {

void backKeyPressed();

}  // namespace vk
