#include "host/audit/screen_tour.h"

#include "engine/base/files.h"
#include "engine/base/settings.h"
#include "engine/media/sprite.h"
#include "engine/media/ui_lookup.h"
#include "engine/scene/button.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "game/app/language.h"
#include "game/app/quick_start.h"
#include "game/battle/game_scene.h"
#include "game/economy/consume_scene.h"
#include "game/economy/profile.h"
#include "game/economy/profile_keys.h"
#include "game/economy/shop_scene.h"
#include "game/monsters/choose_scene.h"
#include "game/platform/more_games_layer.h"
#include "game/scenes/back_key.h"
#include "game/scenes/continue_scene.h"
#include "game/scenes/exit_question.h"
#include "game/scenes/game_over_scene.h"
#include "game/scenes/home_scene.h"
#include "game/scenes/loading.h"
#include "game/scenes/pause_scene.h"
#include "game/scenes/rate_layer.h"

namespace audit {
namespace {

constexpr double kSettle = 1.2;   // seconds for a screen's entry animations to end

engine::Scene* running() { return engine::Director::instance().runningScene(); }

template <class T>
T* find() {
    return running() ? engine::findFirstOfType<T>(running()) : nullptr;
}

void show(Player& player, engine::Scene* scene) {
    engine::Director::instance().replaceScene(scene);
    player.play(kSettle);
}

// A new profile's state, then the given progress.
void progress(int chapter, int level, bool tutorialPlayed) {
    vk::profile::setFurthestLevel({chapter, level});
    engine::Settings::instance().setBool(vk::key::teach_level, !tutorialPlayed);
    vk::profile::setStamina(ConsumeScene::MAX_STAMINA);
    vk::profile::setEndlessRunsLeft(ConsumeScene::ENDLESS_RUNS_PER_DAY);
    _Shadow = false;
}

// The day's sign-in award opens by itself on the first visit of a day; it has cases of its own.
void closeSignIn(Player& player, ConsumeScene* consume) {
    if (!consume || !consume->signInDialog()) return;
    consume->removesignUI(0);
    player.play(kSettle);
}

HomeScene* home(Player& player) {
    progress(1, 1, true);
    show(player, HomeScene::createScene());
    HomeScene* screen = find<HomeScene>();
    if (screen) closeSignIn(player, screen->consume());
    return screen;
}

ChooseScene* levelSelection(Player& player, int chapter, int level, bool tutorialPlayed = true) {
    progress(chapter, level, tutorialPlayed);
    show(player, ChooseScene::createScene());
    ChooseScene* selection = find<ChooseScene>();
    if (selection) closeSignIn(player, selection->consume());
    return selection;
}

GameScene* battle(Player& player, GAME_MODE mode, int chapter, int level) {
    progress(4, 5, true);
    show(player, vk::quickStartScene(mode, chapter, level));
    return find<GameScene>();
}

Visit dialogOf(engine::Node* node, std::vector<ButtonJob> buttons = {}) {
    Visit visit;
    if (node) visit.dialogs.push_back({node, std::move(buttons)});
    return visit;
}

// A dialog over a battle: the field behind it comes and goes over the edge.
Visit dialogOverBattle(GameScene* battle, engine::Node* node) {
    Visit visit = dialogOf(node);
    if (battle) visit.mayBeCut.insert(battle);
    return visit;
}

Visit fieldMayBeCut(GameScene* scene) {
    Visit visit;
    if (scene) visit.mayBeCut.insert(scene);
    return visit;
}

// The level selection's popup for the endless mode's button: locked before chapter 2, or no runs left.
Visit endlessPopup(Player& player, int chapter, int runsLeft) {
    ChooseScene* selection = levelSelection(player, chapter, 1);
    vk::profile::setEndlessRunsLeft(runsLeft);
    if (selection) selection->endCloseCallback();
    player.play(kSettle);
    return dialogOf(selection ? selection->popup() : nullptr);
}

const ButtonJob kRefill{"refill", "spends a gem on a stamina refill", {"Refill", "Buy", "补充", "购买"}};

// The stamina dialog the level selection's stamina box opens, with `points` left.
Visit staminaDialog(Player& player, int points, std::vector<ButtonJob> buttons) {
    ChooseScene* selection = levelSelection(player, 2, 1);
    vk::profile::setStamina(points);
    if (selection) selection->consume()->tiredUI();
    player.play(kSettle);
    return dialogOf(selection ? selection->consume()->dialog() : nullptr, std::move(buttons));
}

ShopScene* shop(Player& player, int page) {
    progress(4, 5, true);
    show(player, ShopScene::createScene());
    ShopScene* screen = find<ShopScene>();
    if (screen) {
        screen->showPage(page, false);
        player.play(kSettle);
    }
    return screen;
}

void installPromotedApps() {
    auto& files = engine::Files::instance();
    auto& store = engine::Settings::instance();
    const auto icon = files.readAll(files.fullPathFor("MoreGame/more.png"));
    static const char* kApps[] = {"com.example.puzzle~0~http://127.0.0.1/icon1.png~Puzzle~拼图",
                                  "com.example.racer~0~http://127.0.0.1/icon2.png~Racer~赛车",
                                  "com.example.farm~0~http://127.0.0.1/icon3.png~Farm~农场",
                                  "com.example.chess~0~http://127.0.0.1/icon4.png~Chess~象棋"};
    store.setInt(vk::key::MORE_GAME_APP_LOCAL_COUNT, MORE_GAME_MAX_APPS);
    for (int i = 0; i < MORE_GAME_MAX_APPS; ++i) {
        store.setString(vk::profile::moreGameLocalKey(i + 1), kApps[i]);
        if (icon) files.writeAll(ICON_NAMES[i], *icon);
    }
}

}  // namespace

std::vector<ScreenCase> screenTour() {
    std::vector<ScreenCase> tour = {
        {"loading", [](Player& player) {
             progress(1, 1, true);
             engine::Scene* scene = Loading::scene();
             engine::Director::instance().replaceScene(scene);
             player.play(0.1);
             return Visit{};
         }},
        {"home", [](Player& player) {
             home(player);
             return Visit{};
         }},
        {"settings", [](Player& player) {
             HomeScene* screen = home(player);
             if (screen) player.tap(screen->menuButton(HomeScene::SETTINGS));
             player.play(kSettle);
             return dialogOf(screen ? screen->settingsPanel() : nullptr);
         }},
        {"exit question", [](Player& player) {
             HomeScene* screen = home(player);
             vk::backKeyPressed();
             player.play(kSettle);
             return dialogOf(screen ? screen->getChildByTag(ExitQuestion::kTag) : nullptr);
         }},
        {"sign-in", [](Player& player) {
             HomeScene* screen = home(player);
             if (screen) screen->consume()->signInAwardUI();
             player.play(kSettle);
             return dialogOf(screen ? screen->consume()->signInDialog() : nullptr);
         }},
        {"sign-in opened", [](Player& player) {
             HomeScene* screen = home(player);
             if (screen) {
                 screen->consume()->signInAwardUI();
                 player.play(kSettle);
                 screen->consume()->openChest(vk::profile::signInDay());
             }
             player.play(kSettle);
             return dialogOf(screen ? screen->consume()->signInDialog() : nullptr);
         }},
        {"level selection tutorial first", [](Player& player) {
             levelSelection(player, 1, 1, false);
             return Visit{};
         }},
    };
    for (int chapter = 1; chapter <= ChooseScene::CARD_COUNT; ++chapter) {
        tour.push_back({"level selection chapter " + std::to_string(chapter), [chapter](Player& player) {
                            ChooseScene* selection = levelSelection(player, chapter, 3);
                            if (selection) player.tapAt(selection->convertToWorldSpace(selection->cardCentre(chapter)));
                            player.play(kSettle);
                            return Visit{};
                        }});
    }
    const std::vector<ScreenCase> more = {
        {"endless locked", [](Player& player) { return endlessPopup(player, 1, ConsumeScene::ENDLESS_RUNS_PER_DAY); }},
        {"endless runs used up", [](Player& player) { return endlessPopup(player, 3, 0); }},
        {"stamina", [](Player& player) { return staminaDialog(player, 3, {}); }},
        {"stamina full", [](Player& player) { return staminaDialog(player, ConsumeScene::MAX_STAMINA, {}); }},
        {"stamina empty", [](Player& player) { return staminaDialog(player, 0, {kRefill}); }},
        {"shop guns", [](Player& player) {
             shop(player, 0);
             return Visit{};
         }},
        {"shop props", [](Player& player) {
             shop(player, 1);
             return Visit{};
         }},
        {"shop defences", [](Player& player) {
             shop(player, 2);
             return Visit{};
         }},
        {"pause", [](Player& player) {
             GameScene* scene = battle(player, GAME_MODE_NORMAL, 1, 1);
             if (scene) scene->pauseGame();
             player.play(kSettle);
             return dialogOverBattle(scene, engine::findFirstOfType<PauseScene>(scene));
         }},
        {"continue", [](Player& player) {
             GameScene* scene = battle(player, GAME_MODE_NORMAL, 1, 2);
             if (scene) scene->showContinueDialog();
             player.play(0.5);
             return dialogOverBattle(scene, scene ? scene->continueDialog.get() : nullptr);
         }},
        {"won", [](Player& player) {
             GameScene* scene = battle(player, GAME_MODE_NORMAL, 1, 3);
             RateLayer::sRateLayerShowed = true;
             if (scene) scene->addChild(GameOverScene::create(true, 420, 0, 2, scene), 100);
             player.play(kSettle);
             return dialogOverBattle(scene, engine::findFirstOfType<GameOverScene>(scene));
         }},
        {"lost", [](Player& player) {
             GameScene* scene = battle(player, GAME_MODE_NORMAL, 2, 1);
             if (scene) scene->addChild(GameOverScene::create(false, 130, 1, 0, scene), 100);
             player.play(kSettle);
             return dialogOverBattle(scene, engine::findFirstOfType<GameOverScene>(scene));
         }},
        {"rate prompt", [](Player& player) {
             GameScene* scene = battle(player, GAME_MODE_NORMAL, 1, 4);
             RateLayer* prompt = nullptr;
             if (scene) {
                 scene->addChild(GameOverScene::create(true, 420, 0, 3, scene), 100);
                 prompt = RateLayer::create();
                 scene->addChild(prompt, 200);
             }
             player.play(kSettle);
             return dialogOverBattle(scene, prompt);
         }},
        {"cross-promotion", [](Player& player) {
             installPromotedApps();
             HomeScene* screen = home(player);
             MoreGamesLayer* more = screen ? engine::findFirstOfType<MoreGamesLayer>(screen) : nullptr;
             if (more) {
                 more->showMoreGameBtn();
                 more->openPanel();
             }
             player.play(kSettle);
             return dialogOf(more ? more->panel() : nullptr);
         }},
        {"tutorial tap to shoot", [](Player& player) {
             GameScene* scene = battle(player, GAME_MODE_TEACH, 0, 0);
             player.play(2);
             return fieldMayBeCut(scene);
         }},
        {"endless battle", [](Player& player) {
             return fieldMayBeCut(battle(player, GAME_MODE_ENDLESS, 0, 1));
         }},
    };
    tour.insert(tour.end(), more.begin(), more.end());
    for (int chapter = 1; chapter <= 4; ++chapter) {
        tour.push_back({"battle chapter " + std::to_string(chapter), [chapter](Player& player) {
                            GameScene* scene = battle(player, GAME_MODE_NORMAL, chapter, 5);
                            player.play(3);
                            return fieldMayBeCut(scene);
                        }});
    }
    return tour;
}

}  // namespace audit
