// The autoplay's answers to the screens between runs, given as a player gives them: taps at the centre
// of the buttons the player sees, once the player has had a moment to read what came up. The continue
// offer is bought with a gem when asked to and a gem is there, otherwise declined; the pause dialog is
// answered "resume"; the level selection is answered toward a chosen level, the sign-in award by
// opening the day's chest, the notices by closing them.
#pragma once

#include "engine/scene/geometry.h"

class ChooseScene;
class ConsumeScene;

namespace engine {
class Node;
}

namespace vk {
class BattleView;
}

namespace host::dialogs {

// A tap at the node's centre, with the finger the dialogs are answered with. False for a null node.
bool tap(const engine::Node* node);
// The widget `name` anywhere under root, tapped.
bool tapNamed(engine::Node* root, const char* name);

// A person reads a dialog before answering it: false the first time the player looks at `dialog` and for
// a moment after (longer than a dialog waits before it takes a press), then true.
bool hasBeenRead(engine::Node* dialog);

void answerContinueOffer(const vk::BattleView& battle, bool takeContinue);

// The pause dialog over the battle, once read, is answered "resume"; false when none is open.
bool answerPauseDialog(const vk::BattleView& battle);

// A rate prompt over the result is answered "later"; false when there is none.
bool declineRatePrompt(const vk::BattleView& battle);

// The result dialog over a battle that has ended, or null while it is not there.
engine::Node* resultDialog(const vk::BattleView& battle);

// One step toward closing what an allowance layer shows: the sign-in chest of the day is opened, a notice
// closed. False when it shows nothing.
bool answerAllowanceDialogs(ConsumeScene* consume);

// One step toward starting (chapter, level), or the tutorial while it is still to be played: closes a
// notice, opens the sign-in chest, opens the card and taps the level. False while there is no stamina
// for it (the player waits for a point to come back).
bool stepTowardLevel(ChooseScene& selection, int chapter, int level);

}  // namespace host::dialogs
