#include "host/common/game_session.h"

#include "engine/scene/director.h"
#include "game/app/quick_start.h"
#include "game/economy/shop_scene.h"

namespace host {

std::unique_ptr<vk::GameLauncher> startGame(const HostOptions& options, vk::HostBridge* bridge) {
    auto game = std::make_unique<vk::GameLauncher>(vk::LaunchOptions{options.seed, {}, {}, bridge});
    const QuickStart& quick = options.quickStart;
    bool unplayable = false;
    if (quick.kind != QuickStart::Kind::None) {
        const GAME_MODE mode = quick.kind == QuickStart::Kind::Level      ? GAME_MODE_NORMAL
                               : quick.kind == QuickStart::Kind::Tutorial ? GAME_MODE_TEACH
                                                                          : GAME_MODE_ENDLESS;
        game->setFirstScene([mode, quick, &unplayable] {
            engine::Scene* battle = vk::quickStartScene(mode, quick.chapter, quick.level);
            unplayable = battle == nullptr;
            return battle;
        });
    }
    if (!game->launch() || unplayable) return nullptr;
    if (options.shop) engine::Director::instance().replaceScene(ShopScene::createScene());
    return game;
}

}  // namespace host
