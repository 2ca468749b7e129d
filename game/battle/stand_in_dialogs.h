// Stand-ins for the battle's pause, continue and result dialogs: modal colour layers with a line of text
// and plain text buttons. They send the same scene messages and make the same state changes the real
// dialogs will; only the looks are missing.
#pragma once

#include "engine/scene/color_layer.h"

namespace vk {

// Stops the main loop's timers and actions while open; a tap on "RESUME" restarts them, sends
// "PAUSE_Game" "NO" and closes the dialog.
engine::ColorLayer* createStandInPauseDialog();

// "YES" and "NO" send "continueGame" with that payload; the battle removes the dialog.
engine::ColorLayer* createStandInContinueDialog();

// The result of a run: "LEVEL WON" or "LEVEL LOST" and the score.
engine::ColorLayer* createStandInResultDialog(bool won, int score);

}  // namespace vk
