/*
 * Defines the two stamina globals, both zero until initializeFirstRun or other code sets them.
 */
#include "game/economy/profile_mirrors.h"

int TIRED = 0;
int TIRED_CHIP = 0;
