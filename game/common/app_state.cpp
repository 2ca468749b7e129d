/*
 * Holds the storage for the process-wide switches, both off at startup.
 */
#include "game/common/app_state.h"

bool AppState::enableBGM = false;
bool AppState::enableSoundEffectt = false;
engine::Size AppState::_ScreenSize;
