// True from the end of a run until a continue; monsters read it.
#pragma once

extern bool if_game_over;
