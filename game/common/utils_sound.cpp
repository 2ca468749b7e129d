/*
 * Plays effects, weapon sounds and background music, subject to the two switches in AppState.
 * Catalogue indices are checked and turned into a path, and an empty path means nothing is played.
 * Effects return an id, with 0 for nothing started, which stopEffect accepts and ignores.
 */
#include <cstdio>

#include "engine/base/log.h"
#include "engine/media/audio_engine.h"
#include "game/common/app_state.h"
#include "game/common/sound_catalogue.h"
#include "game/common/utils.h"

namespace {

// Number of the next rifle shot sound, counted from 1 and shared by all callers.
int rifleShot = 1;

template <class Table>
const char* entry(const Table& table, int index, const char* tableName) {
    if (index < 0 || index >= static_cast<int>(table.size())) {
        engine::log("Utils: no sound %d in %s", index, tableName);
        return nullptr;
    }
    return table[index];
}

// The path of a catalogued sound, or empty (logged) for an index outside the catalogue.
template <class Table>
std::string catalogued(int category, const Table& names, int index, const char* tableName) {
    // Both lookups run before the test, so two bad indices are both logged.
    const char* folder = entry(CLASS_SCENE, category, "CLASS_SCENE");
    const char* name = entry(names, index, tableName);
    if (!folder || !name) return {};
    return Utils::soundPath(folder, name);
}

unsigned playOnce(const std::string& path, bool loop = false) {
    if (!AppState::enableSoundEffectt || path.empty()) return 0;
    return engine::Audio::instance().playEffect(path, loop);
}

}  // namespace

std::string Utils::soundPath(const char* folder, const char* name) {
    char path[256];
    // snprintf cuts a path longer than 255 characters instead of overrunning the buffer.
    std::snprintf(path, sizeof path, SOUND_PATH_FORMAT, folder, name, SOUND_FORMAT);
    return path;
}

unsigned Utils::playEffect(int category, int index, bool loop) {
    // Tested before the lookup, so a muted game builds no path and logs no bad index.
    if (!AppState::enableSoundEffectt) return 0;
    return playOnce(catalogued(category, SUOND_PATH, index, "SUOND_PATH"), loop);
}

void Utils::stopEffect(unsigned id) {
    // The switch is not consulted here, so a looping effect can still be stopped after effects
    // were turned off.
    if (id != 0) engine::Audio::instance().stopEffect(id);
}

void Utils::playBGM(int category, int index) {
    if (!AppState::enableBGM) return;
    const std::string path = catalogued(category, BGM_PATH, index, "BGM_PATH");
    if (!path.empty()) engine::Audio::instance().playMusic(path, true);
}

void Utils::pauseBGM() {
    if (AppState::enableBGM) engine::Audio::instance().pauseMusic();
}

void Utils::resumeBGM() {
    if (AppState::enableBGM) engine::Audio::instance().resumeMusic();
}

void Utils::stopBGM() {
    // Does nothing once the switch is off, so music has to be stopped before the switch is
    // cleared.
    if (AppState::enableBGM) engine::Audio::instance().stopMusic();
}

unsigned Utils::playGunSound(int index) {
    if (!AppState::enableSoundEffectt) return 0;
    return playOnce(catalogued(GUN_SOUND_FOLDER, GUN_SOUNT, index, "GUN_SOUNT"));
}

unsigned Utils::playM16Sound() {
    if (!AppState::enableSoundEffectt) return 0;
    char path[64];
    std::snprintf(path, sizeof path, M16_FORMAT, rifleShot);
    // Steps through 1 to M16_SHOT_COUNT and wraps: with a count of 3 the order is 1, 2, 3, 1.
    rifleShot = rifleShot % M16_SHOT_COUNT + 1;
    return playOnce(path);
}

unsigned Utils::playMiniGunSound(bool end) {
    // The loop runs until its id is passed to stopEffect; playing the end sound does not stop it.
    return end ? playOnce(MINIGUN_END) : playOnce(MINIGUN_LOOP, true);
}

unsigned Utils::playFlameThrowerSound(bool end) {
    return end ? playOnce(FRAME_THROWER_END) : playOnce(FRAME_THROWER_LOOP, true);
}
