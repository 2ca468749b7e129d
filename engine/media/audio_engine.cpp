/*
 * Turns sound names into files and passes the game's calls to the installed back end. Names go
 * through resolve(), which remembers what findSoundFile() found until the set of files changes.
 * Music state, clamped volumes and effect ids are kept here, so the game sees the same answers
 * whether or not a sound can be heard.
 */
#include "engine/media/audio_engine.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/media/audio_backend_mixer.h"

namespace engine {

namespace {

// A NaN volume would reach the mixer as an undefined integer; treat it as silence.
float clampVolume(float volume) {
    return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace

Audio& Audio::instance() {
    static Audio audio;
    return audio;
}

// Installing the recorder at once means backend_ is set before the first call is forwarded.
Audio::Audio() {
    useRecordingBackend();
}

Audio::~Audio() = default;

// Takes ownership and destroys the previous back end, which closes the device if that was the
// mixer. The back end must not be null, as calls are forwarded unchecked. nextEffectId_ carries
// on, so ids from the old back end do not soon name new effects.
void Audio::useBackend(std::unique_ptr<AudioBackend> backend) {
    backend_ = std::move(backend);
    recording_ = dynamic_cast<RecordingAudioBackend*>(backend_.get());
    musicState_ = MusicState::stopped;
    musicVolume_ = 1.0f;
    effectsVolume_ = 1.0f;
    reportedMissing_.clear();
}

RecordingAudioBackend& Audio::useRecordingBackend() {
    auto recorder = std::make_unique<RecordingAudioBackend>();
    // Taken before the pointer is moved away; it stays valid until another back end is installed.
    RecordingAudioBackend& installed = *recorder;
    useBackend(std::move(recorder));
    return installed;
}

void Audio::useMixerBackend() {
    useBackend(std::make_unique<MixerAudioBackend>());
}

void Audio::shutdown() {
    useRecordingBackend();
}

std::string Audio::findSoundFile(const std::string& path) {
    // Empty and absolute paths are looked up as given, without trying other formats.
    if (path.empty() || path.front() == '/') return assets().locate(path);
    const auto slash = path.find_last_of('/');
    const auto dot = path.find_last_of('.');
    // A dot before the last slash belongs to a folder: "v1.2/hit" keeps its whole name as the
    // stem, while "sfx/hit.mp3" gives "sfx/hit" and the list .mp3, .ogg, .wav, .flac.
    const std::string stem = dot == std::string::npos || (slash != std::string::npos && dot < slash) ? path : path.substr(0, dot);
    std::vector<std::string> names{path};
    for (const char* format : {".ogg", ".wav", ".mp3", ".flac"}) {
        if (stem + format != path) names.push_back(stem + format);
    }
    return assets().locateAny(names);
}

AudioSource Audio::resolve(const std::string& path) {
    // A changed count drops the cached lookups, so a file added later can be found.
    const std::uint64_t filesNow = Files::instance().changeCount();
    if (filesNow != soundFilesSeenAt_) {
        soundFiles_.clear();
        soundFilesSeenAt_ = filesNow;
    }
    // Empty results are cached too, so a missing sound is not searched for on each play.
    const auto [known, added] = soundFiles_.try_emplace(path);
    if (added) known->second = findSoundFile(path);
    AudioSource source{path, known->second};
    if (source.fullPath.empty() && reportedMissing_.insert(path).second) {
        log("Audio: sound file \"%s\" not found, playing silence", path.c_str());
    }
    return source;
}

void Audio::preloadMusic(const std::string& path) {
    backend_->preloadMusic(resolve(path));
}

void Audio::playMusic(const std::string& path, bool loop) {
    backend_->playMusic(resolve(path), loop);
    musicState_ = MusicState::playing;
}

void Audio::stopMusic() {
    backend_->stopMusic();
    musicState_ = MusicState::stopped;
}

void Audio::pauseMusic() {
    backend_->pauseMusic();
    // Only playing music becomes paused; otherwise pausing and resuming stopped music would make
    // it count as playing.
    if (musicState_ == MusicState::playing) musicState_ = MusicState::paused;
}

void Audio::resumeMusic() {
    backend_->resumeMusic();
    if (musicState_ == MusicState::paused) musicState_ = MusicState::playing;
}

bool Audio::isMusicPlaying() const {
    return musicState_ == MusicState::playing && !backend_->musicEnded();
}

void Audio::setMusicVolume(float volume) {
    musicVolume_ = clampVolume(volume);
    backend_->setMusicVolume(musicVolume_);
}

void Audio::preloadEffect(const std::string& path) {
    backend_->preloadEffect(resolve(path));
}

unsigned Audio::playEffect(const std::string& path, bool loop) {
    const unsigned id = nextEffectId_++;
    // After the largest unsigned value the counter wraps to 0, which means "no effect", so it
    // skips to 1.
    if (nextEffectId_ == 0) nextEffectId_ = 1;
    backend_->playEffect(id, resolve(path), loop);
    return id;
}

void Audio::stopEffect(unsigned id) {
    backend_->stopEffect(id);
}

void Audio::pauseEffect(unsigned id) {
    backend_->pauseEffect(id);
}

void Audio::resumeEffect(unsigned id) {
    backend_->resumeEffect(id);
}

void Audio::pauseAllEffects() {
    backend_->pauseAllEffects();
}

void Audio::resumeAllEffects() {
    backend_->resumeAllEffects();
}

void Audio::stopAllEffects() {
    backend_->stopAllEffects();
}

void Audio::setEffectsVolume(float volume) {
    effectsVolume_ = clampVolume(volume);
    backend_->setEffectsVolume(effectsVolume_);
}

void Audio::unloadEffect(const std::string& path) {
    // The mixer caches effects by full path, so the name needs the same lookup here as in
    // playEffect().
    backend_->unloadEffect(resolve(path));
}

}  // namespace engine
