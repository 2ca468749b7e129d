// AppState: the process-wide switches (music, sound effects) and the size of the visible screen. The
// application sets them at launch and on a resize, the settings screen flips the switches, and every
// folder reads them (sounds, layouts), so they sit at the bottom of the game, not in the application.
#pragma once

#include "engine/scene/geometry.h"

struct AppState {
    static bool enableBGM;
    static bool enableSoundEffectt;
    static engine::Size _ScreenSize;
};
