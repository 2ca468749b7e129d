// RecordingAudioBackend: plays nothing and writes down every call, for the headless host and tests.
// Tests read calls() to see which sound the game asked for; effect calls carry the effect's id and path.
// It keeps the newest calls only (a long headless run must not grow without bound).
#pragma once

#include <cstddef>
#include <deque>
#include <iosfwd>
#include <map>
#include <string>

#include "engine/media/audio_backend.h"

namespace engine {

enum class AudioOp {
    preloadMusic,
    playMusic,
    stopMusic,
    pauseMusic,
    resumeMusic,
    setMusicVolume,
    preloadEffect,
    playEffect,
    stopEffect,
    pauseEffect,
    resumeEffect,
    pauseAllEffects,
    resumeAllEffects,
    stopAllEffects,
    setEffectsVolume,
    unloadEffect,
};

const char* audioOpName(AudioOp op);

struct AudioCall {
    AudioOp op;
    std::string path;      // the path the game passed; for stop/pause/resume of one effect, that effect's
    bool loop = false;     // likewise that effect's loop flag
    unsigned id = 0;       // effect calls only
    float volume = 0.0f;   // volume calls only

    bool operator==(const AudioCall&) const = default;
};

// Readable gtest failure messages.
void PrintTo(const AudioCall& call, std::ostream* out);

class RecordingAudioBackend : public AudioBackend {
public:
    static constexpr std::size_t maxCalls = 1 << 16;

    const std::deque<AudioCall>& calls() const { return calls_; }
    void clear() { calls_.clear(); }
    int count(AudioOp op, const std::string& path) const;

    void preloadMusic(const AudioSource& source) override;
    void playMusic(const AudioSource& source, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool musicEnded() const override { return false; }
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
    struct Effect {
        std::string path;
        bool loop = false;
    };
    static constexpr std::size_t maxEffects = 4096;

    void record(AudioCall call);
    void recordEffect(AudioOp op, unsigned id);

    std::deque<AudioCall> calls_;
    std::map<unsigned, Effect> effects_;   // ids only grow, so the first entry is the oldest
};

}  // namespace engine
