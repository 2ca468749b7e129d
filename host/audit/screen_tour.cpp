/*
 * Builds the list of named screen cases an audit can run, from the loading screen through menus,
 * dialogs and shop pages to battles. Each case is a function that writes the saved profile, puts a
 * scene up through the director, plays it forward and drives it by taps, the back key or direct
 * calls. It returns a Visit that lists the open dialogs and, for battles, which nodes the screen
 * edge may cut. The cases share one profile store and one director, so each first resets level,
 * stamina, endless runs and stock through progress(). Anything that differs from that reset has to
 * be written after it.
 */
#include "host/audit/screen_tour.h"

#include "engine/base/files.h"
#include "engine/media/armature.h"
#include "engine/media/sprite.h"
#include "engine/media/ui_lookup.h"
#include "engine/scene/button.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "game/app/quick_start.h"
#include "game/battle/battle_run.h"
#include "game/battle/battle_view.h"
#include "game/battle/wave_scheduler.h"
#include "game/equipment/battle_services.h"
#include "game/scenes/back_key.h"
#include "game/common/language.h"
#include "game/economy/consume_scene.h"
#include "game/economy/profile.h"
#include "game/economy/profile_keys.h"
#include "game/economy/profile_store.h"
#include "game/economy/shop_rules.h"
#include "game/economy/shop_stock_store.h"
#include "game/monsters/level_table.h"
#include "game/platform/more_games_layer.h"
#include "game/scenes/back_key.h"
#include "game/scenes/choose_scene.h"
#include "game/scenes/continue_scene.h"
#include "game/scenes/exit_question.h"
#include "game/scenes/game_over_scene.h"
#include "game/scenes/home_scene.h"
#include "game/scenes/loading.h"
#include "game/scenes/pause_scene.h"
#include "game/scenes/rate_layer.h"
#include "game/scenes/shop_layout.h"
#include "game/scenes/shop_scene.h"
#include "host/balance/stage_profiles.h"

namespace audit {
namespace {

constexpr double kSettle = 1.2;   // seconds for a screen's entry animations to end

engine::Scene* running() { return engine::Director::instance().runningScene(); }

// Looks only in the scene now running, so it must follow show(). Gives null when no scene runs or
// the scene holds no T, and the callers test for that.
template <class T>
T* find() {
    return running() ? engine::findFirstOfType<T>(running()) : nullptr;
}

// Plays the settling time before returning, so a caller's lookup or tap meets the screen after its
// entry animations, not during them.
void show(Player& player, engine::Scene* scene) {
    engine::Director::instance().replaceScene(scene);
    player.play(kSettle);
}

// What the shop shows: a new profile's stock, one with a bit of everything bought, or everything at its top.
enum class Stock { Fresh, Some, Full };

// Fresh and Full come ready made; Some is bought step by step through the shop's own rules, so the
// mix is one those rules allow.
vk::ShopStock stockOf(Stock which) {
    if (which == Stock::Full) return balance::fullyBoughtStock();
    vk::ShopStock stock = vk::freshStock();
    if (which == Stock::Fresh) return stock;
    // Enough gold that the purchases below are not held up by their prices.
    stock.gold = 1000000;
    // Buys until the shop answers anything but Bought, whatever the reason. The loop has no other
    // limit, so it suits only purchases that are refused in the end, such as upgrades with a top
    // level.
    const auto repeat = [](auto buy) {
        while (buy().outcome == vk::BuyOutcome::Bought) {
        }
    };
    // A gun at its top with full ammunition, a new one armed; a prop loaded, one at its top; a defence.
    repeat([&] { return vk::upgradeGun(stock, 0); });
    repeat([&] { return vk::buyAmmunition(stock, 0); });
    vk::unlockGun(stock, 1);
    vk::armGun(stock, 1, 1);
    vk::unlockProp(stock, 0);
    vk::buyPropItem(stock, 0);
    vk::loadProp(stock, 0, 0);
    vk::unlockProp(stock, 1);
    repeat([&] { return vk::upgradeProp(stock, 1); });
    vk::unlockDefence(stock, 0);
    // Replaces what is left of the million, so the gold shown does not depend on what the
    // purchases cost.
    stock.gold = 2500;
    return stock;
}

// A new profile's state, then the given progress.
void progress(int chapter, int level, bool tutorialPlayed) {
    vk::profile::setFurthestLevel({chapter, level});
    // The stored flag is the opposite of the parameter: a tutorial already played stores false.
    vk::profileStore().setBool(vk::key::teach_level, !tutorialPlayed);
    // The news that the endless mode is open has a case of its own.
    vk::profileStore().setBool(vk::key::Endless, chapter >= 2);
    vk::profile::setStamina(ConsumeScene::MAX_STAMINA);
    vk::profile::setEndlessRunsLeft(ConsumeScene::ENDLESS_RUNS_PER_DAY);
    // Always the fresh stock, so a case that needs another one must commit it after calling
    // progress(), as battle() and shop() do.
    vk::commitShopStock(stockOf(Stock::Fresh));
    _Shadow = false;
}

// The day's sign-in award opens by itself on the first visit of a day; it has cases of its own.
void closeSignIn(Player& player, ConsumeScene* consume) {
    // Does nothing without a consume scene or an open award, so it can be called whether or not
    // the award came up. After a removal it plays on, so the award is gone before the case
    // continues.
    if (!consume || !consume->signInDialog()) return;
    consume->removesignUI(0);
    player.play(kSettle);
}

// The common start of the home cases: a player at chapter 1, level 1 with the tutorial played and
// no sign-in award open. Null if the home scene did not come up.
HomeScene* home(Player& player) {
    progress(1, 1, true);
    show(player, HomeScene::createScene());
    HomeScene* screen = find<HomeScene>();
    if (screen) closeSignIn(player, screen->consume());
    return screen;
}

// Writes the progress before creating the scene, so the selection is built from it. A case that
// changes stamina or runs afterwards does so with the screen already up.
ChooseScene* levelSelection(Player& player, int chapter, int level, bool tutorialPlayed = true) {
    progress(chapter, level, tutorialPlayed);
    show(player, ChooseScene::createScene());
    ChooseScene* selection = find<ChooseScene>();
    if (selection) closeSignIn(player, selection->consume());
    return selection;
}

// The battle's layer, or null.
engine::Node* battle(Player& player, GAME_MODE mode, int chapter, int level) {
    // The profile stands at chapter 4, level 5 whichever level is played. The stock must follow,
    // since progress() has just committed the fresh one, and both must be in place before the
    // scene is created.
    progress(4, 5, true);
    // Every prop in the equipment panel.
    vk::commitShopStock(stockOf(Stock::Full));
    show(player, vk::quickStartScene(mode, chapter, level));
    // BattleRun is looked up as an interface, and the cast crosses over to the node that
    // implements it. A failed lookup passes through as null.
    return dynamic_cast<engine::Node*>(find<vk::BattleRun>());
}

// A null node gives a visit without dialogs, so callers can hand over a lookup that found nothing.
// Dialogs made here keep the default of being centred; a side panel has to clear that itself.
Visit dialogOf(engine::Node* node, std::vector<ButtonJob> buttons = {}) {
    Visit visit;
    if (node) visit.dialogs.push_back({node, std::move(buttons)});
    return visit;
}

// On the field, monsters walk in over the right edge and fly over the top, and blasts and deaths happen where
// they are (every armature the battle puts on its field); the car, with the turret on its roof, stands half
// beyond the left edge. The field's panels and buttons are meant to be whole.
std::function<bool(const engine::Node*)> walksIn(const engine::Node* battle) {
    // The returned function outlives this call and may be asked after the battle is gone, so it
    // holds the layer weakly. With the layer gone, only the car and the missile effect still
    // count.
    return [scene = engine::WeakRef<const engine::Node>(battle)](const engine::Node* node) {
        const engine::Node* field = scene.get();
        // Climbs from the node to the root, so a part counts through whatever it belongs to. A
        // sprite inside a monster is no armature itself, but its parent is one sitting directly on
        // the field, so the answer is true. An armature inside a panel has the panel as parent,
        // and the climb ends in false.
        for (; node; node = node->parent()) {
            if (node->name() == "car") return true;
            const auto* armature = dynamic_cast<const engine::Armature*>(node);
            if (!armature) continue;
            // Matched by name at any depth, because it need not be a direct child of the field.
            if (armature->armatureName() == "missile_effect") return true;
            if (field && armature->parent() == field) return true;
        }
        return false;
    };
}

// The allowance for cut nodes covers the field behind; it does not apply inside the dialog, which
// must still be whole.
Visit dialogOverBattle(const engine::Node* battle, engine::Node* node) {
    Visit visit = dialogOf(node);
    visit.mayBeCut = walksIn(battle);
    return visit;
}

// For a battle with no dialog open: only the rule about what may be cut.
Visit field(const engine::Node* battle) {
    Visit visit;
    visit.mayBeCut = walksIn(battle);
    return visit;
}

// The level selection's popup for the endless mode's button: locked before chapter 2, or no runs left.
Visit endlessPopup(Player& player, int chapter, int runsLeft) {
    ChooseScene* selection = levelSelection(player, chapter, 1);
    // Must follow levelSelection(), whose progress() restores the full number of runs. With
    // chapter 1 and all runs left the popup is the locked one; with chapter 3 and 0 runs it is the
    // used-up one.
    vk::profile::setEndlessRunsLeft(runsLeft);
    if (selection) selection->endCloseCallback();
    player.play(kSettle);
    return dialogOf(selection ? selection->popup() : nullptr);
}

// Asked for only with no stamina left; the other two stamina cases pass no button jobs.
const ButtonJob kRefill{"refill", "spends a gem on a stamina refill", {"Refill", "Buy", "补充", "购买"}};

// The stamina dialog the level selection's stamina box opens, with `points` left.
Visit staminaDialog(Player& player, int points, std::vector<ButtonJob> buttons) {
    ChooseScene* selection = levelSelection(player, 2, 1);
    // Set after the selection is up, because progress() fills the stamina to its maximum, and
    // before tiredUI() opens the dialog for these points.
    vk::profile::setStamina(points);
    if (selection) selection->consume()->tiredUI();
    player.play(kSettle);
    return dialogOf(selection ? selection->consume()->dialog() : nullptr, std::move(buttons));
}

// The tutorial once its first wave's tip shows (a moment after the first monster).
bool tipShown(const engine::Node* battle) {
    // False as well when the node has no battle view or the view has no tip sprite yet, so it can
    // be polled from the start of a battle.
    const std::optional<vk::BattleView> view = vk::BattleView::of(battle);
    return view && view->tipsSprite() && view->tipsSprite()->isVisible();
}

engine::Node* tutorialWithItsFirstTip(Player& player) {
    engine::Node* scene = battle(player, GAME_MODE_TEACH, 0, 0);
    // Polls in quarter seconds, 40 times at most, so it gives up after 10 seconds beyond the
    // settling time. The scene is returned either way; the null test comes first so that
    // tipShown() is not asked about a missing battle.
    for (int waits = 0; scene && !tipShown(scene) && waits < 40; ++waits) {
        player.play(0.25);
    }
    return scene;
}

// The shop turned to a page (vk::shop_layout's numbers) by a tap on its tab, as a player turns it.
ShopScene* shop(Player& player, int page, Stock stock) {
    progress(4, 5, true);
    // Replaces the fresh stock that progress() committed, before the shop is created from it.
    vk::commitShopStock(stockOf(stock));
    show(player, ShopScene::createScene());
    ShopScene* screen = find<ShopScene>();
    if (screen) {
        player.tapAt(screen->tabPosition(page));
        player.play(kSettle);
    }
    return screen;
}

// Fills the store with made-up promoted apps, so the panel has entries to show. progress() does
// not clear these records, so they remain for cases run later on the same store.
void installPromotedApps() {
    auto& files = engine::Files::instance();
    vk::ProfileStore& store = vk::profileStore();
    const auto icon = files.readAll(files.fullPathFor("MoreGame/more.png"));
    // Five fields split by "~", the last two being the name in English and in Chinese. There must
    // be at least MORE_GAME_MAX_APPS entries, as the loop below indexes up to that count.
    static const char* kApps[] = {"com.example.puzzle~0~http://127.0.0.1/icon1.png~Puzzle~拼图",
                                  "com.example.racer~0~http://127.0.0.1/icon2.png~Racer~赛车",
                                  "com.example.farm~0~http://127.0.0.1/icon3.png~Farm~农场",
                                  "com.example.chess~0~http://127.0.0.1/icon4.png~Chess~象棋"};
    store.setInt(vk::key::MORE_GAME_APP_LOCAL_COUNT, MORE_GAME_MAX_APPS);
    for (int i = 0; i < MORE_GAME_MAX_APPS; ++i) {
        // Keys count from 1 and the arrays from 0: kApps[0] goes under key 1. All apps share one
        // bundled picture as icon; if it cannot be read, the records are stored without icon
        // files.
        store.setString(vk::profile::moreGameLocalKey(i + 1), kApps[i]);
        if (icon) files.writeAll(ICON_NAMES[i], *icon);
    }
}

}  // namespace

// Only builds the list; no screen is shown until a case is called. The cases run after this
// function has returned, so those made in loops capture their values by copy.
std::vector<ScreenCase> screenTour() {
    std::vector<ScreenCase> tour = {
        {"loading", [](Player& player) {
             // A battle's loading, which waits a moment after its last load: the screen under way.
             progress(1, 1, true);
             engine::Scene* scene = Loading::scene();
             // Does not go through show(), whose 1.2 seconds could run past the loading screen.
             // The two short plays add up to 0.4 seconds.
             engine::Director::instance().replaceScene(scene);
             player.play(0.1);
             if (Loading* loading = Loading::inScene(scene)) loading->chooselevel(1, 1);
             player.play(0.3);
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
        {"exit question over the sign-in", [](Player& player) {
             HomeScene* screen = home(player);
             // home() has closed any award that opened by itself, so it is opened here on purpose
             // and the case does not depend on the day's first visit.
             if (screen) screen->consume()->signInAwardUI();
             player.play(kSettle);
             vk::backKeyPressed();
             player.play(kSettle);
             // Both dialogs are looked up after the key press, so the visit lists what is really
             // open then: one of them, or both if the question came up over the award.
             Visit visit = dialogOf(screen ? screen->consume()->signInDialog() : nullptr);
             if (engine::Node* question = screen ? screen->getChildByTag(ExitQuestion::kTag) : nullptr) {
                 visit.dialogs.push_back({question, {}});
             }
             return visit;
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
                 // The award is opened and settled first, since the chest belongs to it; the
                 // second play lets the opening finish.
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
    for (int chapter = 1; chapter <= campaignChapterCount(); ++chapter) {
        tour.push_back({"level selection chapter " + std::to_string(chapter), [chapter](Player& player) {
                            ChooseScene* selection = levelSelection(player, chapter, 3);
                            // The card's centre is in the selection's own coordinates, while the
                            // tap needs world ones. The chapter tapped is also the furthest one
                            // reached, as the profile was set to its level 3.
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
        {"pause", [](Player& player) {
             engine::Node* scene = battle(player, GAME_MODE_NORMAL, 1, 1);
             if (scene) vk::backKeyPressed();
             player.play(kSettle);
             return dialogOverBattle(scene, engine::findFirstOfType<PauseScene>(scene));
         }},
        {"continue", [](Player& player) {
             engine::Node* scene = battle(player, GAME_MODE_NORMAL, 1, 2);
             // The car's life runs out, as under the monsters' blows.
             if (auto* services = dynamic_cast<vk::BattleServices*>(scene)) {
                 // Each blow takes the car's full life, and the loop stops as soon as the continue
                 // dialog exists. The limit of ten ends it if the dialog never comes.
                 for (int blows = 0; blows < 10 && !vk::BattleView::of(scene)->continueDialog(); ++blows) {
                     services->hurtCar(services->carFullLife());
                 }
             }
             player.play(0.5);
             return dialogOverBattle(scene, scene ? vk::BattleView::of(scene)->continueDialog() : nullptr);
         }},
        {"won", [](Player& player) {
             engine::Node* scene = battle(player, GAME_MODE_NORMAL, 1, 3);
             // A static flag, so it stays set for later cases. The rate prompt case does not rely
             // on it, as it adds its RateLayer itself.
             RateLayer::sRateLayerShowed = true;
             if (scene) scene->addChild(GameOverScene::create(true, 420, 0, 2, dynamic_cast<vk::BattleRun*>(scene)), 100);
             player.play(kSettle);
             return dialogOverBattle(scene, engine::findFirstOfType<GameOverScene>(scene));
         }},
        {"lost", [](Player& player) {
             engine::Node* scene = battle(player, GAME_MODE_NORMAL, 2, 1);
             if (scene) scene->addChild(GameOverScene::create(false, 130, 1, 0, dynamic_cast<vk::BattleRun*>(scene)), 100);
             player.play(kSettle);
             return dialogOverBattle(scene, engine::findFirstOfType<GameOverScene>(scene));
         }},
        {"rate prompt", [](Player& player) {
             engine::Node* scene = battle(player, GAME_MODE_NORMAL, 1, 4);
             RateLayer* prompt = nullptr;
             if (scene) {
                 scene->addChild(GameOverScene::create(true, 420, 0, 3, dynamic_cast<vk::BattleRun*>(scene)), 100);
                 prompt = RateLayer::create();
                 // Placed above the result screen, 200 against 100. Only the prompt is handed over
                 // as a dialog, not the result beneath it.
                 scene->addChild(prompt, 200);
             }
             player.play(kSettle);
             return dialogOverBattle(scene, prompt);
         }},
        {"cross-promotion", [](Player& player) {
             // The records go into the store before home() creates the scene that holds the layer.
             installPromotedApps();
             HomeScene* screen = home(player);
             MoreGamesLayer* more = screen ? engine::findFirstOfType<MoreGamesLayer>(screen) : nullptr;
             if (more) {
                 more->showMoreGameBtn();
                 more->openPanel();
             }
             player.play(kSettle);
             Visit visit = dialogOf(more ? more->panel() : nullptr);
             for (Dialog& d : visit.dialogs) d.centred = false;   // it slides out from the left edge
             return visit;
         }},
        {"pause settings", [](Player& player) {
             engine::Node* scene = battle(player, GAME_MODE_NORMAL, 1, 1);
             if (scene) vk::backKeyPressed();
             player.play(kSettle);
             PauseScene* pause = engine::findFirstOfType<PauseScene>(scene);
             if (pause) player.tap(engine::findByName(pause, "settingbtn"));
             player.play(kSettle);
             // The settings open within the pause screen, so the same PauseScene node is given as
             // the dialog.
             return dialogOverBattle(scene, pause);
         }},
        {"endless unlocked", [](Player& player) {
             progress(2, 1, true);
             // Must come between progress(), which stores true for chapter 2, and the creation of
             // the scene, whose popup then opens unasked. That is why levelSelection() is not used
             // here.
             vk::profileStore().setBool(vk::key::Endless, false);
             show(player, ChooseScene::createScene());
             ChooseScene* selection = find<ChooseScene>();
             return dialogOf(selection ? selection->popup() : nullptr);
         }},
        {"tutorial tap to shoot", [](Player& player) { return field(tutorialWithItsFirstTip(player)); }},
        {"tutorial drag and drop", [](Player& player) {
             engine::Node* scene = tutorialWithItsFirstTip(player);
             // The tips of the later waves, as the waves show them.
             if (auto* field = dynamic_cast<vk::WaveField*>(scene)) {
                 for (const int wave : {1, 2, 3}) field->showWaveTip(wave);
             }
             player.play(1);
             return field(scene);
         }},
        {"endless battle", [](Player& player) {
             engine::Node* scene = battle(player, GAME_MODE_ENDLESS, 0, 1);
             // With the settling time in battle(), the field is looked at about 4.2 seconds after
             // it came up.
             player.play(3);
             return field(scene);
         }},
    };
    // Appended after the chapter cases, so the tour keeps the order loading, home, selection,
    // dialogs and battles, shop, chapter battles.
    tour.insert(tour.end(), more.begin(), more.end());
    const std::pair<Stock, const char*> stocks[] = {{Stock::Fresh, "new"}, {Stock::Some, "some bought"}, {Stock::Full, "all bought"}};
    const std::pair<int, const char*> pages[] = {
        {vk::shop_layout::PAGE_GUNS, "guns"}, {vk::shop_layout::PAGE_PROPS, "props"}, {vk::shop_layout::PAGE_DEFENCES, "defences"}};
    // Three stocks by three pages make nine cases, named like "shop guns new". The innermost
    // function copies stock and page, because the arrays they come from end with this function.
    for (const auto& [stock, stockName] : stocks) {
        for (const auto& [page, pageName] : pages) {
            tour.push_back({std::string("shop ") + pageName + " " + stockName, [stock, page](Player& player) {
                                shop(player, page, stock);
                                return Visit{};
                            }});
        }
    }
    // Plays level 5 of each chapter. battle() sets the profile to chapter 4, level 5, so none of
    // these lies beyond the player's progress.
    for (int chapter = 1; chapter <= 4; ++chapter) {
        tour.push_back({"battle chapter " + std::to_string(chapter), [chapter](Player& player) {
                            engine::Node* scene = battle(player, GAME_MODE_NORMAL, chapter, 5);
                            player.play(3);
                            return field(scene);
                        }});
    }
    return tour;
}

}  // namespace audit
