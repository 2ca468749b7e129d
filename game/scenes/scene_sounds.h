// The sounds the menu screens play, as (folder, index) of the sound catalogue.
#pragma once

inline constexpr int GENERAL_SOUND_FOLDER = 8;   // "09_General"
inline constexpr int SOUND_HOME_BUTTON = 6;      // "home_button", the click of every menu button
inline constexpr int BGM_HOME_MUSIC = 0;         // "game_music"
inline constexpr int BGM_BATTLE_MUSIC = 2;       // "gamebgm"
