/*
 * Checks the audio front end through the calls it hands to a recording back end, so the tests need
 * neither real sound files nor a sound device. The fixture makes a temporary directory the only
 * search path, puts stub files there under three names and installs a recorder on the shared Audio
 * object. A test drives that object, then compares the recorded calls, the returned effect ids or
 * the state Audio reports. Audio and Files are shared by the whole process, so the tear-down shuts
 * audio down and puts the old search paths back.
 */
#include "engine/media/audio_engine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <vector>

#include <unistd.h>

#include "engine/base/files.h"
#include "engine/base/log.h"

using engine::Audio;
using engine::AudioCall;
using engine::AudioOp;
using engine::Files;
using engine::RecordingAudioBackend;

namespace {

// Names relative to the search path; SetUp() creates a file under each, so requests for these
// three are found.
const std::string music = "sfx/09_General/game_music.mp3";
const std::string shot = "sfx/04_Guns/gun_shotgun.mp3";
const std::string flame = "sfx/04_Guns/Flamethrower_loop.mp3";

// A sound directory of its own on the search path, restored afterwards.
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedSearchPaths = Files::instance().searchPaths();
        // The process id keeps test processes that run at the same time from sharing, and
        // deleting, one another's directory.
        root = std::filesystem::temp_directory_path() / ("vk_audio_" + std::to_string(::getpid()));
        std::filesystem::create_directories(root);
        Files::instance().setSearchPaths({root.string()});
        for (const std::string& name : {music, shot, flame}) writeFile(name, "not decoded by the recorder");
        // Fetched anew for each test. A test that calls useRecordingBackend() again should not go
        // on reading through this pointer.
        recorder = &audio.useRecordingBackend();
    }
    void TearDown() override {
        // Audio stops while its files still exist, and the old search paths return before the
        // directory is removed, so Files is not left pointing at a deleted place.
        audio.shutdown();
        Files::instance().setSearchPaths(savedSearchPaths);
        std::filesystem::remove_all(root);
    }

    void writeFile(const std::string& name, const std::string& bytes) {
        const auto path = root / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }

    // Copies the log into a vector, which compares directly with an expected list and does not
    // change when more calls are recorded.
    std::vector<AudioCall> calls() const { return {recorder->calls().begin(), recorder->calls().end()}; }

    Audio& audio = Audio::instance();
    RecordingAudioBackend* recorder = nullptr;
    std::filesystem::path root;
    std::vector<std::string> savedSearchPaths;
};

TEST_F(AudioTest, RecorderIsTheDefaultBackEnd) {
    // A separate object is needed: the shared one was given a recorder in SetUp() and would prove
    // nothing about the default.
    Audio fresh;
    EXPECT_NE(fresh.recording(), nullptr);
}

TEST_F(AudioTest, RecordsEveryCallOfASequence) {
    audio.preloadMusic(music);
    audio.playMusic(music, true);
    audio.pauseMusic();
    audio.resumeMusic();
    audio.setMusicVolume(0.5f);
    audio.preloadEffect(flame);
    const unsigned loop = audio.playEffect(flame, true);
    const unsigned once = audio.playEffect(shot);
    audio.pauseEffect(loop);
    audio.resumeEffect(loop);
    audio.stopEffect(loop);
    audio.pauseAllEffects();
    audio.resumeAllEffects();
    audio.setEffectsVolume(0.0f);
    audio.stopAllEffects();
    audio.unloadEffect(shot);
    audio.stopMusic();

    // The fields are operation, file, loop flag, effect id and volume; those left out keep their
    // defaults. The entries that pause, resume and stop the loop carry its file and flag although
    // the caller passed just an id, so both must be remembered from playEffect().
    const std::vector<AudioCall> expected = {
        {AudioOp::preloadMusic, music},
        {AudioOp::playMusic, music, true},
        {AudioOp::pauseMusic, ""},
        {AudioOp::resumeMusic, ""},
        {AudioOp::setMusicVolume, "", false, 0, 0.5f},
        {AudioOp::preloadEffect, flame},
        {AudioOp::playEffect, flame, true, loop},
        {AudioOp::playEffect, shot, false, once},
        {AudioOp::pauseEffect, flame, true, loop},
        {AudioOp::resumeEffect, flame, true, loop},
        {AudioOp::stopEffect, flame, true, loop},
        {AudioOp::pauseAllEffects, ""},
        {AudioOp::resumeAllEffects, ""},
        {AudioOp::setEffectsVolume, "", false, 0, 0.0f},
        {AudioOp::stopAllEffects, ""},
        {AudioOp::unloadEffect, shot},
        {AudioOp::stopMusic, ""},
    };
    EXPECT_EQ(calls(), expected);
    // The count goes by operation and file, so the play of the flame is not included.
    EXPECT_EQ(recorder->count(AudioOp::playEffect, shot), 1);

    recorder->clear();
    EXPECT_TRUE(recorder->calls().empty());
}

TEST_F(AudioTest, EffectIdsAreDistinctAndNeverZero) {
    const unsigned first = audio.playEffect(shot);
    const unsigned second = audio.playEffect(shot);
    EXPECT_NE(first, 0u);
    EXPECT_NE(second, 0u);
    EXPECT_NE(first, second);
}

TEST_F(AudioTest, StoppingNoEffectOrAnEndedOneIsHarmless) {
    const unsigned id = audio.playEffect(shot);
    audio.stopEffect(id);
    // Drops the play and the first stop, leaving the log to the three calls whose ids name no
    // running effect.
    recorder->clear();

    audio.stopEffect(0);
    audio.stopEffect(id);
    audio.resumeEffect(12345);
    // Such calls are still recorded with the id asked for, but with no file and no loop flag,
    // since nothing is remembered for that id.
    const std::vector<AudioCall> expected = {
        {AudioOp::stopEffect, "", false, 0},
        {AudioOp::stopEffect, "", false, id},
        {AudioOp::resumeEffect, "", false, 12345},
    };
    EXPECT_EQ(calls(), expected);
}

TEST_F(AudioTest, MusicPlayingFollowsPlayPauseResumeAndStop) {
    struct Step {
        // A plain function pointer is enough because the lambdas capture nothing; music is a
        // namespace constant and needs no capture.
        void (*action)(Audio&);
        bool playing;
    };
    // The steps build on one another. Resuming leads to playing only after a pause: step 1 has no
    // music yet and step 6 follows a stop, so both stay false, while step 4 follows a pause and
    // gives true. The last step expects true for a missing file, because the state follows the
    // request and not the file.
    const Step steps[] = {
        {[](Audio&) {}, false},
        {[](Audio& a) { a.resumeMusic(); }, false},
        {[](Audio& a) { a.playMusic(music, true); }, true},
        {[](Audio& a) { a.pauseMusic(); }, false},
        {[](Audio& a) { a.resumeMusic(); }, true},
        {[](Audio& a) { a.stopMusic(); }, false},
        {[](Audio& a) { a.resumeMusic(); }, false},
        {[](Audio& a) { a.playMusic("sfx/missing.mp3", false); }, true},
    };
    int index = 0;
    for (const Step& step : steps) {
        step.action(audio);
        EXPECT_EQ(audio.isMusicPlaying(), step.playing) << "step " << index;
        ++index;
    }
}

TEST_F(AudioTest, VolumesAreClampedToTheUnitRange) {
    struct Case {
        float asked;
        float kept;
    };
    // Values outside 0 to 1 move to the nearer bound. NaN compares false with both bounds and
    // could slip through a plain comparison, so it has its own case and must end as 0.
    for (const Case& c : {Case{-1.0f, 0.0f}, Case{0.25f, 0.25f}, Case{2.0f, 1.0f},
                          Case{std::numeric_limits<float>::quiet_NaN(), 0.0f}}) {
        audio.setMusicVolume(c.asked);
        audio.setEffectsVolume(c.asked);
        EXPECT_EQ(audio.musicVolume(), c.kept) << c.asked;
        EXPECT_EQ(audio.effectsVolume(), c.kept) << c.asked;
        // The newest call is the setEffectsVolume() above, so this shows that the back end
        // receives the clamped value, not the one asked for.
        EXPECT_EQ(recorder->calls().back().volume, c.kept) << c.asked;
    }
}

TEST_F(AudioTest, NewBackEndStartsWithFullVolumeAndNoMusic) {
    // Music is started and the effects silenced first, so state carried over to the new back end
    // would fail the checks.
    audio.playMusic(music);
    audio.setEffectsVolume(0.0f);
    audio.useRecordingBackend();
    EXPECT_FALSE(audio.isMusicPlaying());
    EXPECT_EQ(audio.effectsVolume(), 1.0f);
    EXPECT_EQ(audio.musicVolume(), 1.0f);
}

TEST_F(AudioTest, MissingFileIsLoggedOncePerPathAndStillRecorded) {
    const std::string missingEffect = "sfx/07_Monsters/die_zombie.mp3";
    const std::string missingMusic = "sfx/02_Shop/shop_bg.mp3";
    engine::LogCapture capture;

    audio.preloadEffect(missingEffect);
    const unsigned id = audio.playEffect(missingEffect);
    audio.playEffect(missingEffect);
    audio.playMusic(missingMusic);
    audio.playMusic(missingMusic);
    audio.playEffect(shot);

    // Five requests name a missing file, three for the effect and two for the music, yet two lines
    // appear, one for each path. The shot exists and adds none.
    EXPECT_EQ(capture.count("not found"), 2);
    EXPECT_EQ(capture.count("\"" + missingEffect + "\" not found"), 1);
    EXPECT_EQ(capture.count("\"" + missingMusic + "\" not found"), 1);
    EXPECT_NE(id, 0u);
    EXPECT_EQ(recorder->count(AudioOp::playEffect, missingEffect), 2);
    EXPECT_EQ(recorder->count(AudioOp::playMusic, missingMusic), 2);
}

TEST_F(AudioTest, RecorderKeepsTheNewestCallsOnly) {
    const std::size_t extra = 10;
    // With ten extra pauses and the stop, maxCalls + 11 calls are made. The log stays at maxCalls
    // and still ends with the stop, so it is the oldest calls that were dropped.
    for (std::size_t i = 0; i < RecordingAudioBackend::maxCalls + extra; ++i) audio.pauseMusic();
    audio.stopMusic();
    EXPECT_EQ(recorder->calls().size(), RecordingAudioBackend::maxCalls);
    EXPECT_EQ(recorder->calls().back().op, AudioOp::stopMusic);
}

}  // namespace
