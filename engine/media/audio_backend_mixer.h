// MixerAudioBackend: plays music and effects through SDL_mixer, for the desktop window.
// The device opens on the first sound, not at start-up; if it cannot open, one line is logged and every
// later call is silent. Decoded effects stay cached by file until unloaded. Effects share a fixed pool
// of channels; when all are busy a new effect is dropped rather than cutting another one off. Every
// sound is summed with headroom and the sum goes through a limiter (audio_limiter.h), so a crowded
// moment is not clipped.
#pragma once

#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/media/audio_backend.h"
#include "engine/media/audio_limiter.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace engine {

class MixerAudioBackend : public AudioBackend {
public:
    static constexpr int channelCount = 32;

    MixerAudioBackend() = default;
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    // True once the device is open; false before the first sound and after a failed open.
    bool isOpen() const { return open_; }

    void preloadMusic(const AudioSource& source) override;
    void playMusic(const AudioSource& source, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool musicEnded() const override;
    void setMusicVolume(float volume) override;

    void preloadEffect(const AudioSource& source) override;
    void playEffect(unsigned id, const AudioSource& source, bool loop) override;
    void stopEffect(unsigned id) override;
    void pauseEffect(unsigned id) override;
    void resumeEffect(unsigned id) override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void stopAllEffects() override;
    void setEffectsVolume(float volume) override;
    void unloadEffect(const AudioSource& source) override;

private:
    bool ensureOpen();
    _Mix_Music* music(const AudioSource& source);
    Mix_Chunk* chunk(const AudioSource& source);
    // The channel still playing effect `id`, or -1 when it has ended or its channel was reused.
    int channelOf(unsigned id) const;
    void logDecodeFailure(const std::string& fullPath);

    bool open_ = false;
    bool openFailed_ = false;
    bool ownsAudioSubsystem_ = false;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
    float headroom_ = 1.0f;   // AudioLimiter::MIX_HEADROOM once the limiter runs on the device's mix
    AudioLimiter limiter_;    // used by the audio thread only, once the device is open
    std::unordered_map<std::string, _Mix_Music*> music_;   // by full path
    std::unordered_map<std::string, std::string> musicBytes_;   // what each track streams from while open
    std::unordered_map<std::string, Mix_Chunk*> chunks_;   // by full path
    std::set<std::string> undecodable_;
    _Mix_Music* currentMusic_ = nullptr;
    bool musicLoops_ = false;
    std::vector<unsigned> channelOwner_;                   // effect id per channel, 0 when none
    std::unordered_map<unsigned, int> effectChannel_;
};

}  // namespace engine
