/*
 * Launches the game and writes the profile values asked for at the moment they are needed. With a
 * quick start, the launcher gets a callback that writes the profile and then builds the battle as
 * the first scene; without one, the profile is written after the launch. The shop replaces the
 * scene last, so it opens on a profile that is already written.
 */
#include "host/common/game_session.h"

#include "engine/scene/director.h"
#include "game/app/quick_start.h"
#include "game/economy/profile_first_run.h"
#include "game/economy/profile_presets.h"

namespace host {

std::unique_ptr<vk::GameLauncher> startGame(const HostOptions& options, vk::HostBridge* bridge,
                                            const std::function<void()>& launched) {
    auto game = std::make_unique<vk::GameLauncher>(vk::LaunchOptions{options.seed, {}, {}, bridge});
    bool profileWritten = false;
    // After the first-run values (written once: the home screen and the quick start then find them).
    const auto writeProfile = [&] {
        profileWritten = true;
        // With no callback and no settings, even the first-run values are left to the game itself.
        if (!launched && options.startProfile.empty() && options.profileSets.empty()) return;
        vk::profile::initializeFirstRun();
        if (launched) launched();
        for (const std::string& setting : options.startProfile) vk::applyProfileSetting(setting, true);
        for (const std::string& setting : options.profileSets) vk::applyProfileSetting(setting);
    };
    const QuickStart& quick = options.quickStart;
    // The first-scene callback below sets this through a reference to a local, so it must not run
    // after startGame returns.
    bool unplayable = false;
    if (quick.kind != QuickStart::Kind::None) {
        const GAME_MODE mode = quick.kind == QuickStart::Kind::Level      ? GAME_MODE_NORMAL
                               : quick.kind == QuickStart::Kind::Tutorial ? GAME_MODE_TEACH
                                                                          : GAME_MODE_ENDLESS;
        // The battle is made from the profile values asked for.
        game->setFirstScene([mode, quick, &unplayable, &writeProfile] {
            writeProfile();
            engine::Scene* battle = vk::quickStartScene(mode, quick.chapter, quick.level);
            unplayable = battle == nullptr;
            return battle;
        });
    }
    if (!game->launch() || unplayable) return nullptr;
    // The flag keeps a quick start's profile from being written twice.
    if (!profileWritten) writeProfile();
    if (options.shop) engine::Director::instance().replaceScene(vk::quickStartShop());
    return game;
}

}  // namespace host
