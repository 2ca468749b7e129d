/*
 * Drives the audio engine through its real mixer backend, using sound files the fixture creates in
 * a temporary folder. The dummy output driver is chosen before a test starts, because the device
 * is opened by the first sound and not when the backend is set. The tests cover that late opening,
 * control of playing effects, running out of channels, the end of music, and failures that must be
 * logged once and then stay silent.
 */
#include "engine/media/audio_backend_mixer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>
#include <vector>

#include <unistd.h>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/media/audio_engine.h"

using engine::Audio;
using engine::Files;

namespace {

// A mono 16-bit PCM WAV of `samples` samples at 22050 Hz, written by the test itself.
std::string makeWav(std::uint32_t samples) {
    // Bytes are written lowest first, as WAV requires, whatever the byte order of the machine.
    auto put32 = [](std::string& out, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    auto put16 = [](std::string& out, std::uint16_t v) {
        out.push_back(static_cast<char>(v & 0xff));
        out.push_back(static_cast<char>(v >> 8));
    };
    const std::uint32_t rate = 22050;
    const std::uint32_t dataBytes = samples * 2;
    std::string wav = "RIFF";
    // The size field leaves out the first 8 bytes of the 44-byte header: 500 samples make 1000
    // data bytes and a value of 1036.
    put32(wav, 36 + dataBytes);
    wav += "WAVEfmt ";
    // The format block has 16 bytes: PCM, one channel, the sample rate, bytes per second, bytes
    // per sample and bits per sample. They must agree with each other, so a change of width or
    // channels touches several of them.
    put32(wav, 16);
    put16(wav, 1);
    put16(wav, 1);
    put32(wav, rate);
    put32(wav, rate * 2);
    put16(wav, 2);
    put16(wav, 16);
    wav += "data";
    put32(wav, dataBytes);
    // A ramp from 0 to 19600 that repeats every 50 samples, which keeps it inside the signed
    // 16-bit range.
    for (std::uint32_t i = 0; i < samples; ++i) put16(wav, static_cast<std::uint16_t>((i % 50) * 400));
    return wav;
}

// The real SDL_mixer path on SDL's "dummy" output driver, which consumes sound in real time silently.
class MixerAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedSearchPaths = Files::instance().searchPaths();
        // The process id keeps test processes running at the same time out of each other's folder.
        root = std::filesystem::temp_directory_path() / ("vk_mixer_" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "sfx");
        // Five seconds, long enough still to be playing while a test works on it; the blip of 500
        // samples lasts about 23 ms.
        std::ofstream(root / "sfx/long.wav", std::ios::binary) << makeWav(22050 * 5);
        std::ofstream(root / "sfx/blip.wav", std::ios::binary) << makeWav(500);
        std::ofstream(root / "sfx/broken.mp3", std::ios::binary) << "this is no sound";
        Files::instance().setSearchPaths({root.string()});
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    void TearDown() override {
        // Playback is shut down first, before the search paths change and the sound files are
        // deleted.
        audio.shutdown();
        ::unsetenv("SDL_AUDIODRIVER");
        // Files is shared by the whole process, so later tests need the old paths back.
        Files::instance().setSearchPaths(savedSearchPaths);
        std::filesystem::remove_all(root);
    }

    Audio audio;
    std::filesystem::path root;
    std::vector<std::string> savedSearchPaths;
};

TEST_F(MixerAudioTest, DeviceOpensOnTheFirstSoundOnly) {
    auto backend = std::make_unique<engine::MixerAudioBackend>();
    // Taken before ownership moves to the audio engine, and valid for as long as the engine keeps
    // this backend.
    engine::MixerAudioBackend& mixer = *backend;
    audio.useBackend(std::move(backend));
    audio.setEffectsVolume(0.5f);
    // Neither setting a volume nor stopping effects may open the device.
    audio.stopAllEffects();
    EXPECT_FALSE(mixer.isOpen());

    audio.playEffect("sfx/blip.wav");
    EXPECT_TRUE(mixer.isOpen());
}

// Runs the effect controls in one go and expects no log line at all.
TEST_F(MixerAudioTest, EffectsPlayPauseResumeStopAndUnloadWhilePlaying) {
    audio.useMixerBackend();
    engine::LogCapture capture;
    audio.preloadEffect("sfx/long.wav");
    const unsigned loop = audio.playEffect("sfx/long.wav", true);
    const unsigned once = audio.playEffect("sfx/blip.wav");
    EXPECT_NE(loop, once);
    audio.pauseEffect(loop);
    audio.resumeEffect(loop);
    audio.pauseAllEffects();
    audio.resumeAllEffects();
    audio.stopEffect(loop);
    // The second stop names an effect that has already ended and must do nothing.
    audio.stopEffect(loop);
    audio.playEffect("sfx/long.wav", true);
    // The looping effect still uses this sound, so unloading has to cope with that; the next play
    // then has to load it again.
    audio.unloadEffect("sfx/long.wav");
    audio.playEffect("sfx/long.wav");
    audio.stopAllEffects();
    // The message is evaluated only when the check fails, so front is not called on an empty list.
    EXPECT_EQ(capture.lines().size(), 0u) << capture.lines().front();
}

// The sounds loop, so no channel frees itself and the last 8 plays find none. Their ids are still
// passed to stopEffect, which has to accept them; the test passes by getting to its end.
TEST_F(MixerAudioTest, MoreEffectsThanChannelsAreDroppedNotCrashing) {
    audio.useMixerBackend();
    std::vector<unsigned> ids;
    for (int i = 0; i < engine::MixerAudioBackend::channelCount + 8; ++i) {
        ids.push_back(audio.playEffect("sfx/long.wav", true));
    }
    for (unsigned id : ids) audio.stopEffect(id);
}

TEST_F(MixerAudioTest, MusicThatDoesNotLoopStopsPlayingAtItsEnd) {
    audio.useMixerBackend();
    audio.playMusic("sfx/blip.wav", false);
    // The dummy driver plays in real time, so the end has to be waited for. The deadline keeps a
    // fault from hanging the run.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (audio.isMusicPlaying() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(audio.isMusicPlaying());

    audio.playMusic("sfx/long.wav", true);
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.stopMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
}

TEST_F(MixerAudioTest, UndecodableFileIsLoggedOnceAndSilent) {
    audio.useMixerBackend();
    engine::LogCapture capture;
    audio.playEffect("sfx/broken.mp3");
    audio.playEffect("sfx/broken.mp3");
    audio.playMusic("sfx/broken.mp3");
    // Two effects and one piece of music share the single line, so the failure is remembered per
    // file across both kinds of playback.
    EXPECT_EQ(capture.count("cannot decode"), 1);
}

TEST_F(MixerAudioTest, DeviceThatCannotOpenIsLoggedOnceAndFallsBackToSilence) {
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    auto backend = std::make_unique<engine::MixerAudioBackend>();
    engine::MixerAudioBackend& mixer = *backend;
    // Setting the backend does not open the device; the music below is the first to try.
    audio.useBackend(std::move(backend));
    engine::LogCapture capture;

    audio.playMusic("sfx/long.wav");
    const unsigned id = audio.playEffect("sfx/blip.wav");
    audio.playEffect("sfx/blip.wav", true);
    audio.pauseAllEffects();
    audio.stopEffect(id);
    audio.unloadEffect("sfx/blip.wav");

    EXPECT_FALSE(mixer.isOpen());
    // A silent effect still gets a usable id, so callers need no special case.
    EXPECT_NE(id, 0u);
    // The failed opening is remembered: the later plays, pause, stop and unload add no lines.
    EXPECT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.count("sounds stay silent"), 1);
}

}  // namespace
