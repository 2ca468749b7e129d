// Audio: background music and sound effects for the game, by path (looked up through Files).
// One front end over a swappable back end: the recording one by default (headless host, tests), SDL_mixer
// once the desktop host asks for it. A sound is found by its name in any format the mixer reads (a ".mp3"
// name also finds ".ogg", ".wav" or ".flac"), on the search paths in order. A missing file is logged once
// per path and plays silence; ids and calls behave the same either way. Main thread only; it does not mix, fade or position sounds.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>

#include "engine/media/audio_backend.h"
#include "engine/media/audio_backend_recording.h"

namespace engine {

class Audio {
public:
    static Audio& instance();
    Audio();
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // Installing a back end starts afresh: music stopped, both volumes 1, missing files reported again.
    void useBackend(std::unique_ptr<AudioBackend> backend);
    RecordingAudioBackend& useRecordingBackend();
    void useMixerBackend();
    // The recorder when it is the back end in use, otherwise null.
    RecordingAudioBackend* recording() const { return recording_; }
    // Releases the device (the application's exit path); a later call goes to a fresh recorder.
    void shutdown();

    void preloadMusic(const std::string& path);
    void playMusic(const std::string& path, bool loop = true);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    // Started and neither stopped, paused nor played to its end (a missing file still "plays").
    bool isMusicPlaying() const;
    void setMusicVolume(float volume);   // clamped to [0, 1]
    float musicVolume() const { return musicVolume_; }

    void preloadEffect(const std::string& path);
    // Returns the effect's id, never 0, so that 0 can mean "no effect" to callers.
    unsigned playEffect(const std::string& path, bool loop = false);
    void stopEffect(unsigned id);
    void pauseEffect(unsigned id);
    void resumeEffect(unsigned id);
    void pauseAllEffects();
    void resumeAllEffects();
    void stopAllEffects();
    void setEffectsVolume(float volume);   // clamped to [0, 1]
    float effectsVolume() const { return effectsVolume_; }
    void unloadEffect(const std::string& path);

    // The sounds that played silence because no file was found, each counted once.
    std::size_t silentSoundCount() const { return reportedMissing_.size(); }
    // The file a sound name plays, in any readable format; empty when none is found.
    static std::string findSoundFile(const std::string& path);

private:
    enum class MusicState { stopped, playing, paused };

    AudioSource resolve(const std::string& path);

    std::unique_ptr<AudioBackend> backend_;
    RecordingAudioBackend* recording_ = nullptr;
    MusicState musicState_ = MusicState::stopped;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
    unsigned nextEffectId_ = 1;
    std::set<std::string> reportedMissing_;
    // Each sound name's file, looked up once while the files stay as they are (Files::changeCount).
    std::unordered_map<std::string, std::string> soundFiles_;
    std::uint64_t soundFilesSeenAt_ = 0;
};

}  // namespace engine
