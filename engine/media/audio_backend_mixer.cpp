/*
 * Turns the AudioBackend calls into SDL_mixer calls. A play or preload goes through music() or
 * chunk(), which open the device with ensureOpen(), read the file's bytes and cache the result
 * under its full path. channelOwner_ and effectChannel_ tie channels to effect ids in both
 * directions, and channelOf() checks them before a single effect is touched. Volumes set while the
 * device is closed are stored and applied when it opens.
 */
#include "engine/media/audio_backend_mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <optional>

#include "engine/base/asset_source.h"
#include "engine/base/log.h"

#include <cstddef>
#include <cstdint>

namespace engine {

namespace {

// AudioLimiter counts its release in frames, so another rate here would change how long the gain
// takes to come back.
constexpr int sampleRate = 44100;
constexpr int outputChannels = 2;
// At 44100 frames a second, 1024 frames are about 23 ms of sound per buffer.
constexpr int bufferSamples = 1024;

// Sounds are decoded from the asset source's bytes, never opened by path.
SDL_RWops* rwOver(const std::string& bytes) { return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())); }

// Adding 0.5 rounds to the nearest step of SDL_mixer's 0 to 128 scale: full volume with a headroom
// of 0.25 gives 32.
int mixerVolume(float volume) {
    return static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f);
}

// SDL_mixer calls this on the audio thread with the finished mix. The size comes in bytes, so 4096
// bytes of 16-bit stereo are 1024 frames.
void limitMix(void* limiter, Uint8* stream, int bytes) {
    const auto frames = static_cast<std::size_t>(bytes) / (sizeof(std::int16_t) * outputChannels);
    static_cast<AudioLimiter*>(limiter)->process(reinterpret_cast<std::int16_t*>(stream), frames, outputChannels);
}

}  // namespace

// Playback halts and the post-mix hook goes first, because the audio thread reads the chunks, the
// tracks and limiter_. Tracks are freed in the body, while musicBytes_, which they stream from, is
// still alive.
MixerAudioBackend::~MixerAudioBackend() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    Mix_SetPostMix(nullptr, nullptr);
    for (auto& [path, chunk] : chunks_) Mix_FreeChunk(chunk);
    for (auto& [path, track] : music_) Mix_FreeMusic(track);
    Mix_CloseAudio();
    Mix_Quit();
    if (ownsAudioSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerAudioBackend::ensureOpen() {
    if (open_) return true;
    // A failed open is remembered, so later sounds neither retry the device nor log again.
    if (openFailed_) return false;
    // Audio may already have been started elsewhere; only a subsystem started here is shut down
    // again by this class.
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            log("Audio: cannot start SDL audio (%s), sounds stay silent", SDL_GetError());
            openFailed_ = true;
            return false;
        }
        ownsAudioSubsystem_ = true;
    }
    // Mix_Init returns the decoders that are ready. A missing MP3 decoder is logged but does not
    // stop the device from opening.
    if ((Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG) & MIX_INIT_MP3) == 0) {
        log("Audio: no MP3 decoder in SDL_mixer (%s), .mp3 sounds stay silent", Mix_GetError());
    }
    if (Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, outputChannels, bufferSamples) != 0) {
        log("Audio: cannot open the sound device (%s), sounds stay silent", Mix_GetError());
        Mix_Quit();
        if (ownsAudioSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        ownsAudioSubsystem_ = false;
        openFailed_ = true;
        return false;
    }
    Mix_AllocateChannels(channelCount);
    // Sized to the channel pool, so a channel number below channelCount is a valid index.
    channelOwner_.assign(channelCount, 0);
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    // limitMix reads the stream as 16-bit stereo, so it is hooked in only when the device really
    // mixes that way. Otherwise headroom_ stays 1, since nothing would give the lost level back.
    if (Mix_QuerySpec(&rate, &format, &channels) != 0 && format == AUDIO_S16SYS && channels == outputChannels) {
        headroom_ = AudioLimiter::MIX_HEADROOM;
        Mix_SetPostMix(limitMix, &limiter_);
    } else {
        log("Audio: the device mixes in format 0x%x with %d channels; no limiter, loud moments may clip", format,
            channels);
    }
    Mix_VolumeMusic(mixerVolume(musicVolume_ * headroom_));
    Mix_Volume(-1, mixerVolume(effectsVolume_ * headroom_));
    open_ = true;
    return true;
}

void MixerAudioBackend::logDecodeFailure(const std::string& fullPath) {
    // insert() reports true only for a new path, which gives one log line per file. The entry also
    // makes music() and chunk() return early, so the file is not read again.
    if (undecodable_.insert(fullPath).second) {
        log("Audio: cannot decode \"%s\" (%s), playing silence", fullPath.c_str(), Mix_GetError());
    }
}

_Mix_Music* MixerAudioBackend::music(const AudioSource& source) {
    if (source.fullPath.empty() || undecodable_.count(source.fullPath) || !ensureOpen()) return nullptr;
    if (auto found = music_.find(source.fullPath); found != music_.end()) return found->second;
    std::optional<std::string> bytes = assets().read(source.fullPath);
    Mix_Music* track = nullptr;
    if (bytes) {
        // The track streams from these bytes while it plays, so they are stored before loading.
        // References to unordered_map elements survive rehashing, so adding other tracks does not
        // move them.
        const std::string& kept = musicBytes_[source.fullPath] = std::move(*bytes);
        track = Mix_LoadMUS_RW(rwOver(kept), 1);
    } else {
        // Mix_GetError() reads SDL's error text, so setting it here gives logDecodeFailure() the
        // right reason.
        SDL_SetError("the file cannot be read");
    }
    if (!track) {
        musicBytes_.erase(source.fullPath);
        logDecodeFailure(source.fullPath);
        return nullptr;
    }
    music_[source.fullPath] = track;
    return track;
}

Mix_Chunk* MixerAudioBackend::chunk(const AudioSource& source) {
    if (source.fullPath.empty() || undecodable_.count(source.fullPath) || !ensureOpen()) return nullptr;
    if (auto found = chunks_.find(source.fullPath); found != chunks_.end()) return found->second;
    const std::optional<std::string> bytes = assets().read(source.fullPath);
    if (!bytes) SDL_SetError("the file cannot be read");
    // Unlike a music track, a chunk is decoded completely here, so the file's bytes may go when
    // the function returns.
    Mix_Chunk* decoded = bytes ? Mix_LoadWAV_RW(rwOver(*bytes), 1) : nullptr;
    if (!decoded) {
        logDecodeFailure(source.fullPath);
        return nullptr;
    }
    chunks_[source.fullPath] = decoded;
    return decoded;
}

void MixerAudioBackend::preloadMusic(const AudioSource& source) {
    music(source);
}

void MixerAudioBackend::playMusic(const AudioSource& source, bool loop) {
    // The old track stops even if the new one cannot be loaded. currentMusic_ is then null and
    // musicEnded() stays false, so Audio still counts the silent track as playing.
    stopMusic();
    Mix_Music* track = music(source);
    if (!track) return;
    if (Mix_PlayMusic(track, loop ? -1 : 1) != 0) {
        log("Audio: cannot play \"%s\" (%s)", source.fullPath.c_str(), Mix_GetError());
        return;
    }
    currentMusic_ = track;
    musicLoops_ = loop;
}

void MixerAudioBackend::stopMusic() {
    if (open_) Mix_HaltMusic();
    currentMusic_ = nullptr;
}

void MixerAudioBackend::pauseMusic() {
    if (open_) Mix_PauseMusic();
}

void MixerAudioBackend::resumeMusic() {
    if (open_) Mix_ResumeMusic();
}

bool MixerAudioBackend::musicEnded() const {
    // Mix_PlayingMusic() still reports a paused track as playing, so pausing does not count as the
    // end.
    return currentMusic_ && !musicLoops_ && !Mix_PlayingMusic();
}

void MixerAudioBackend::setMusicVolume(float volume) {
    musicVolume_ = volume;
    if (open_) Mix_VolumeMusic(mixerVolume(volume * headroom_));
}

void MixerAudioBackend::preloadEffect(const AudioSource& source) {
    chunk(source);
}

void MixerAudioBackend::playEffect(unsigned id, const AudioSource& source, bool loop) {
    Mix_Chunk* decoded = chunk(source);
    if (!decoded) return;
    // Channel -1 asks for a free channel; the result is -1 when all are busy.
    const int channel = Mix_PlayChannel(-1, decoded, loop ? -1 : 0);
    if (channel < 0 || channel >= channelCount) return;
    // The channel's former effect has ended, so its id is dropped. If effect 5 ended on channel 3
    // and effect 9 takes it over, a late stopEffect(5) finds nothing and leaves 9 alone.
    if (const unsigned previous = channelOwner_[channel]) effectChannel_.erase(previous);
    channelOwner_[channel] = id;
    effectChannel_[id] = channel;
}

int MixerAudioBackend::channelOf(unsigned id) const {
    const auto found = effectChannel_.find(id);
    if (found == effectChannel_.end() || channelOwner_[found->second] != id) return -1;
    // Mix_Playing() is also true for a paused channel, which is what lets resumeEffect() find it.
    return Mix_Playing(found->second) ? found->second : -1;
}

void MixerAudioBackend::stopEffect(unsigned id) {
    const int channel = channelOf(id);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    channelOwner_[channel] = 0;
    effectChannel_.erase(id);
}

void MixerAudioBackend::pauseEffect(unsigned id) {
    if (const int channel = channelOf(id); channel >= 0) Mix_Pause(channel);
}

void MixerAudioBackend::resumeEffect(unsigned id) {
    if (const int channel = channelOf(id); channel >= 0) Mix_Resume(channel);
}

void MixerAudioBackend::pauseAllEffects() {
    if (open_) Mix_Pause(-1);
}

void MixerAudioBackend::resumeAllEffects() {
    if (open_) Mix_Resume(-1);
}

void MixerAudioBackend::stopAllEffects() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    channelOwner_.assign(channelCount, 0);
    effectChannel_.clear();
}

void MixerAudioBackend::setEffectsVolume(float volume) {
    effectsVolume_ = volume;
    if (open_) Mix_Volume(-1, mixerVolume(volume * headroom_));
}

void MixerAudioBackend::unloadEffect(const AudioSource& source) {
    // Looks only in the cache, so unloading a sound that was not loaded does not open the device.
    const auto found = chunks_.find(source.fullPath);
    if (found == chunks_.end()) return;
    // A chunk must not be freed while a channel still reads it.
    for (int channel = 0; channel < channelCount; ++channel) {
        // Mix_GetChunk() may return a chunk that has already finished, so the channel must also be
        // playing.
        if (Mix_Playing(channel) && Mix_GetChunk(channel) == found->second) Mix_HaltChannel(channel);
    }
    Mix_FreeChunk(found->second);
    chunks_.erase(found);
}

}  // namespace engine
