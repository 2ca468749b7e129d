/*
 * Checks which sound files the game's helpers ask the audio engine to play, and when they stay
 * silent. The recording back end lists calls in order, with path, loop flag and handle, and the
 * tests compare that list with the expected one. The fixture starts with both switches off, so a
 * test that expects sound turns on the switch it needs first.
 */
#include "engine/media/audio_engine.h"
#include "game/common/sound_catalogue.h"
#include "game/common/utils.h"
#include "tests/game/app_fixture.h"

namespace {

using engine::AudioCall;
using engine::AudioOp;

class UtilsSoundTest : public vktest::AppFixture {};

TEST_F(UtilsSoundTest, SoundsAreAddressedByFolderAndIndex) {
    AppState::enableSoundEffectt = true;
    AppState::enableBGM = true;
    const unsigned click = Utils::playEffect(SOUND_FOLDER_GENERAL, SOUND_HOME_BUTTON);
    const unsigned loop = Utils::playEffect(5, 14, true);
    Utils::playBGM(1, 1);
    Utils::playGunSound(4);

    // Zero is the handle for "nothing played", so a real effect must get another value.
    EXPECT_NE(click, 0u);
    EXPECT_NE(loop, 0u);
    // Folder indexes start at 0 and directory names at 01, so folder 5 is 06_DefenceEquips. The
    // gun sound's handle is loop + 1 because the music between them takes no effect handle.
    const std::vector<AudioCall> expected = {
        {AudioOp::playEffect, "sfx/09_General/home_button.mp3", false, click},
        {AudioOp::playEffect, "sfx/06_DefenceEquips/missile_turret_rotating.mp3", true, loop},
        {AudioOp::playMusic, "sfx/02_Shop/shop_bg.mp3", true},
        {AudioOp::playEffect, "sfx/04_Guns/switchweapon.mp3", false, loop + 1},
    };
    EXPECT_EQ(std::vector<AudioCall>(audio->calls().begin(), audio->calls().end()), expected);
}

TEST_F(UtilsSoundTest, SwitchesOffSilenceEveryOperation) {
    AppState::enableSoundEffectt = false;
    AppState::enableBGM = false;
    EXPECT_EQ(Utils::playEffect(SOUND_FOLDER_GENERAL, SOUND_HOME_BUTTON), 0u);
    EXPECT_EQ(Utils::playEffect(8, 6, true), 0u);
    EXPECT_EQ(Utils::playGunSound(0), 0u);
    EXPECT_EQ(Utils::playM16Sound(), 0u);
    EXPECT_EQ(Utils::playMiniGunSound(false), 0u);
    EXPECT_EQ(Utils::playFlameThrowerSound(true), 0u);
    // Stopping handle 0, which the muted calls above returned, must not reach the back end either.
    Utils::stopEffect(0);
    Utils::playBGM(SOUND_FOLDER_GENERAL, MUSIC_MENU);
    Utils::pauseBGM();
    Utils::resumeBGM();
    Utils::stopBGM();
    EXPECT_TRUE(audio->calls().empty());
}

TEST_F(UtilsSoundTest, MusicSwitchAloneLeavesEffectsPlaying) {
    AppState::enableSoundEffectt = true;
    AppState::enableBGM = false;
    Utils::playBGM(SOUND_FOLDER_GENERAL, MUSIC_BATTLE);
    Utils::playEffect(7, 11);
    // The muted music request leaves no record, so the single call is the effect.
    ASSERT_EQ(audio->calls().size(), 1u);
    EXPECT_EQ(audio->calls().front().path, "sfx/08_Others/win.mp3");
}

TEST_F(UtilsSoundTest, RifleShotsTakeTheFiveFilesInTurn) {
    AppState::enableSoundEffectt = true;
    std::vector<std::string> paths;
    // Six shots are one more than the five files, so the wrap is covered from whichever shot the
    // run starts.
    for (int i = 0; i < 6; ++i) {
        Utils::playM16Sound();
        paths.push_back(audio->calls().back().path);
    }
    // The counter is process-wide, so the run may start at any shot: it must still cycle 1..5.
    const int first = paths.front()[std::string("sfx/04_Guns/m16_0").size()] - '0';
    for (int i = 0; i < 6; ++i) {
        // If the first shot is 4, i = 0, 1, 2 give 4, 5 and then 5 % 5 + 1 = 1.
        EXPECT_EQ(paths[i], "sfx/04_Guns/m16_0" + std::to_string((first - 1 + i) % 5 + 1) + ".mp3");
    }
}

TEST_F(UtilsSoundTest, ContinuousGunSoundsLoopUntilTheirEndIsPlayed) {
    AppState::enableSoundEffectt = true;
    // False starts the loop and true plays the end sound once. The end sound issues no stop of its
    // own, so the minigun loop is stopped by its handle.
    const unsigned minigun = Utils::playMiniGunSound(false);
    Utils::stopEffect(minigun);
    Utils::playMiniGunSound(true);
    Utils::playFlameThrowerSound(false);
    Utils::playFlameThrowerSound(true);

    const std::vector<AudioCall> expected = {
        {AudioOp::playEffect, MINIGUN_LOOP, true, minigun},
        {AudioOp::stopEffect, MINIGUN_LOOP, true, minigun},
        {AudioOp::playEffect, MINIGUN_END, false, minigun + 1},
        {AudioOp::playEffect, FRAME_THROWER_LOOP, true, minigun + 2},
        {AudioOp::playEffect, FRAME_THROWER_END, false, minigun + 3},
    };
    EXPECT_EQ(std::vector<AudioCall>(audio->calls().begin(), audio->calls().end()), expected);
}

TEST_F(UtilsSoundTest, IndexOutsideTheCatalogueIsLoggedAndSilent) {
    AppState::enableSoundEffectt = true;
    AppState::enableBGM = true;
    EXPECT_EQ(Utils::playEffect(9, 0), 0u);
    EXPECT_EQ(Utils::playEffect(0, 49), 0u);
    EXPECT_EQ(Utils::playGunSound(-1), 0u);
    Utils::playBGM(8, 3);
    EXPECT_TRUE(audio->calls().empty());
    // One message per rejected call shows that the range check silenced them, since both switches
    // are on.
    EXPECT_EQ(log.count("Utils: no sound"), 4);
}

}  // namespace
