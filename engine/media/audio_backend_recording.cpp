/*
 * Stands in for a sound output by writing calls down instead of playing them. The overrides here
 * build an AudioCall and hand it to record(), which keeps the latest maxCalls, and count()
 * searches that list. playEffect() also stores path and loop flag in effects_ by id, so that later
 * calls, which carry only the id, can be recorded with the path they concern.
 */
#include "engine/media/audio_backend_recording.h"

#include <algorithm>
#include <ostream>

namespace engine {

const char* audioOpName(AudioOp op) {
    // Without a default case a compiler can warn when a new operation has no name here; "?" covers
    // values outside the enum.
    switch (op) {
        case AudioOp::preloadMusic: return "preloadMusic";
        case AudioOp::playMusic: return "playMusic";
        case AudioOp::stopMusic: return "stopMusic";
        case AudioOp::pauseMusic: return "pauseMusic";
        case AudioOp::resumeMusic: return "resumeMusic";
        case AudioOp::setMusicVolume: return "setMusicVolume";
        case AudioOp::preloadEffect: return "preloadEffect";
        case AudioOp::playEffect: return "playEffect";
        case AudioOp::stopEffect: return "stopEffect";
        case AudioOp::pauseEffect: return "pauseEffect";
        case AudioOp::resumeEffect: return "resumeEffect";
        case AudioOp::pauseAllEffects: return "pauseAllEffects";
        case AudioOp::resumeAllEffects: return "resumeAllEffects";
        case AudioOp::stopAllEffects: return "stopAllEffects";
        case AudioOp::setEffectsVolume: return "setEffectsVolume";
        case AudioOp::unloadEffect: return "unloadEffect";
    }
    return "?";
}

// Has the signature GoogleTest looks for when printing a value, so failed expectations show
// readable calls.
void PrintTo(const AudioCall& call, std::ostream* out) {
    *out << "{" << audioOpName(call.op) << " \"" << call.path << "\" loop=" << call.loop << " id=" << call.id
         << " volume=" << call.volume << "}";
}

// Matches the path exactly as the game asked for it; operations without a path are counted with
// "". Calls already pushed out of the list are not counted.
int RecordingAudioBackend::count(AudioOp op, const std::string& path) const {
    return static_cast<int>(std::count_if(calls_.begin(), calls_.end(), [&](const AudioCall& call) {
        return call.op == op && call.path == path;
    }));
}

void RecordingAudioBackend::record(AudioCall call) {
    // Drops the oldest call before adding, so the list never grows past maxCalls.
    if (calls_.size() == maxCalls) calls_.pop_front();
    calls_.push_back(std::move(call));
}

void RecordingAudioBackend::recordEffect(AudioOp op, unsigned id) {
    const auto found = effects_.find(id);
    // An id that is unknown or already stopped is still recorded, with default path and loop
    // values.
    const Effect effect = found == effects_.end() ? Effect{} : found->second;
    record({op, effect.path, effect.loop, id});
}

void RecordingAudioBackend::preloadMusic(const AudioSource& source) {
    // The asked-for name is recorded rather than the full path, so the record does not depend on
    // where files lie.
    record({AudioOp::preloadMusic, source.name});
}

void RecordingAudioBackend::playMusic(const AudioSource& source, bool loop) {
    record({AudioOp::playMusic, source.name, loop});
}

void RecordingAudioBackend::stopMusic() {
    record({AudioOp::stopMusic, ""});
}

void RecordingAudioBackend::pauseMusic() {
    record({AudioOp::pauseMusic, ""});
}

void RecordingAudioBackend::resumeMusic() {
    record({AudioOp::resumeMusic, ""});
}

void RecordingAudioBackend::setMusicVolume(float volume) {
    // The fields are positional: false and 0 fill loop and id to reach volume.
    record({AudioOp::setMusicVolume, "", false, 0, volume});
}

void RecordingAudioBackend::preloadEffect(const AudioSource& source) {
    record({AudioOp::preloadEffect, source.name});
}

void RecordingAudioBackend::playEffect(unsigned id, const AudioSource& source, bool loop) {
    // Bounds the table for effects that are never stopped. Later calls for the dropped id are
    // recorded without its path.
    if (effects_.size() == maxEffects) effects_.erase(effects_.begin());
    effects_[id] = Effect{source.name, loop};
    record({AudioOp::playEffect, source.name, loop, id});
}

void RecordingAudioBackend::stopEffect(unsigned id) {
    // Recorded before the erase, since recordEffect() takes the path from the table.
    recordEffect(AudioOp::stopEffect, id);
    effects_.erase(id);
}

void RecordingAudioBackend::pauseEffect(unsigned id) {
    recordEffect(AudioOp::pauseEffect, id);
}

void RecordingAudioBackend::resumeEffect(unsigned id) {
    recordEffect(AudioOp::resumeEffect, id);
}

void RecordingAudioBackend::pauseAllEffects() {
    record({AudioOp::pauseAllEffects, ""});
}

void RecordingAudioBackend::resumeAllEffects() {
    record({AudioOp::resumeAllEffects, ""});
}

void RecordingAudioBackend::stopAllEffects() {
    // One entry stands for all effects; no separate stopEffect calls are recorded.
    record({AudioOp::stopAllEffects, ""});
    effects_.clear();
}

void RecordingAudioBackend::setEffectsVolume(float volume) {
    record({AudioOp::setEffectsVolume, "", false, 0, volume});
}

void RecordingAudioBackend::unloadEffect(const AudioSource& source) {
    // The table is left alone, so a later stopEffect() for this sound still finds its path.
    record({AudioOp::unloadEffect, source.name});
}

}  // namespace engine
