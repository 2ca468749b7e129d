// AudioBackend: what Audio needs from a sound output, so the same front end drives SDL_mixer in the
// window and a recorder in the headless host and tests. Calls come from the main thread only.
// A back end gets sounds already resolved: Audio looks paths up and reports missing files itself.
#pragma once

#include <string>

namespace engine {

struct AudioSource {
    std::string name;       // the path the game asked for
    std::string fullPath;   // found through Files; empty when the file is missing (play silence)
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual void preloadMusic(const AudioSource& source) = 0;
    virtual void playMusic(const AudioSource& source, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    // True once a track that was started without looping has played to its end.
    virtual bool musicEnded() const = 0;
    virtual void setMusicVolume(float volume) = 0;

    virtual void preloadEffect(const AudioSource& source) = 0;
    // `id` is chosen by Audio, never 0, and names this effect in later calls.
    virtual void playEffect(unsigned id, const AudioSource& source, bool loop) = 0;
    virtual void stopEffect(unsigned id) = 0;
    virtual void pauseEffect(unsigned id) = 0;
    virtual void resumeEffect(unsigned id) = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual void stopAllEffects() = 0;
    virtual void setEffectsVolume(float volume) = 0;
    virtual void unloadEffect(const AudioSource& source) = 0;
};

}  // namespace engine
