/*
 * Plays battle after battle by looking at the running scene each frame and tapping whatever moves
 * it on. Campaign::step gives home::step the first look, then a running battle, then the
 * betweenBattles hook, and last the level selection or the shop. playBattle steps one Autoplay per
 * battle layer and, when that ends, notes the outcome, which answerResult and chooseNext read
 * later to pick the button and the next level. Once finished() holds, step does nothing more.
 */
#include "host/common/autoplay_campaign.h"

#include <cstdio>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/media/ui_lookup.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "game/battle/battle_view.h"
#include "game/monsters/level_table.h"
#include "game/economy/consume_scene.h"
#include "game/economy/profile.h"
#include "game/scenes/choose_scene.h"
#include "game/scenes/shop_scene.h"
#include "host/common/autoplay.h"
#include "host/common/autoplay_dialogs.h"
#include "host/common/autoplay_home.h"

namespace host {

Campaign::Campaign(int battles, bool takeContinue) : battles_(battles), takeContinue_(takeContinue) {}

Campaign::~Campaign() = default;

void Campaign::step() {
    if (finished()) return;
    engine::Scene* scene = engine::Director::instance().runningScene();
    if (!scene) return;
    if (home::step()) return;
    // A battle comes before the hook because playBattle calls betweenBattles itself once the
    // result is in; asking here first would run the hook in the middle of a fight.
    if (const std::optional<vk::BattleView> battle = vk::BattleView::in(scene)) {
        playBattle(*battle);
        return;
    }
    if (betweenBattles && betweenBattles()) return;
    if (engine::findFirstOfType<ChooseScene>(scene)) {
        chooseNext();
    } else if (ShopScene* shop = engine::findFirstOfType<ShopScene>(scene)) {
        // Done in the shop: on to the level selection, by its button.
        if (!leftShop_.get() || leftShop_.get() != shop) {
            // One tap per shop object: without this note the button would be tapped again each
            // frame until the scene changes.
            leftShop_ = shop;
            engine::log("autoplay: leaves the shop for the level selection");
            dialogs::tap(shop->levelSelectionButton());
        }
    }
}

void Campaign::playBattle(const vk::BattleView& battle) {
    // Another layer means another battle, so it gets a fresh Autoplay. With playerSeed 1 and two
    // battles played, its seed is 3.
    if (battle_.get() != &battle.layer()) {
        battle_ = &battle.layer();
        autoplay_ = std::make_unique<Autoplay>(takeContinue_, playerSeed + static_cast<std::uint64_t>(played_));
        answered_ = false;
        waiting_ = false;
        const std::string name = battle.mode() == GAME_MODE_TEACH ? std::string("tutorial")
                                                                 : std::to_string(battle.sceneIndex() + 1) + "-" +
                                                                       std::to_string(battle.levelIndex() + 1);
        if (battleStarting) battleStarting(name);
        if (name == endsAt) {
            ended_ = true;
            return;
        }
    }
    if (!autoplay_->finished()) {
        autoplay_->step();
        if (!autoplay_->finished()) return;
        // Counted on the frame the Autoplay finishes; later frames go past this block to the
        // result dialog.
        ++played_;
        lastWon_ = battle.won();
        if (lastWon_) ++won_;
        lastTutorial_ = battle.mode() == GAME_MODE_TEACH;
        lastChapter_ = static_cast<int>(battle.sceneIndex()) + 1;
        lastLevel_ = static_cast<int>(battle.levelIndex()) + 1;
        std::printf("%s\n", autoplay_->resultLine().c_str());
        return;
    }
    if (answered_ || finished()) return;
    if (dialogs::declineRatePrompt(battle)) return;
    if (betweenBattles && betweenBattles()) return;
    answerResult(battle);
}

void Campaign::answerResult(const vk::BattleView& battle) {
    engine::Node* result = dialogs::resultDialog(battle);
    if (!result || !dialogs::hasBeenRead(result)) return;
    // Set before the tap, so a battle's result is answered once; a new battle layer clears it.
    answered_ = true;
    // The tutorial's result has only "go"; a loss is tried again while stamina lasts.
    const char* button = lastTutorial_ ? "gobtn" : lastWon_ || vk::profile::stamina() < 1 ? "homebtn" : "reloadbtn";
    engine::log("autoplay: answers the result with \"%s\"", button);
    dialogs::tapNamed(result, button);
}

void Campaign::chooseNext() {
    // step has just found this scene, so the pointer is used without a null check.
    ChooseScene* selection = engine::findFirstOfType<ChooseScene>(engine::Director::instance().runningScene());
    if (!selection->refusedBattle().empty()) {
        refused_ = true;
        return;
    }
    const vk::profile::CampaignProgress furthest = vk::profile::furthestLevel();
    int chapter = furthest.chapter;
    int level = furthest.level;
    if (lastTutorial_) {
        chapter = 1;
        level = 1;
    } else if (lastChapter_ > 0) {
        chapter = lastChapter_;
        level = lastLevel_;
        // After the last level of a card, n % n + 1 gives 1 and the chapter goes up. The last
        // level of the last chapter has no successor and is played again.
        if (lastWon_ && !(chapter == campaignChapterCount() && level == ChooseScene::LEVELS_PER_CARD)) {
            level = level % ChooseScene::LEVELS_PER_CARD + 1;
            if (level == 1) ++chapter;
        }
        if (!ChooseScene::isLevelUnlocked(chapter, level, furthest.chapter, furthest.level)) {
            chapter = furthest.chapter;
            level = furthest.level;
        }
    }
    const bool going = dialogs::stepTowardLevel(*selection, chapter, level);
    if (!going && !waiting_ && comesBackLater && vk::profile::stamina() < 1) {
        // With 600 seconds to a point and a chip of 200, the clock jumps 400. waiting_ then keeps
        // later frames from jumping again until a step toward the level goes through.
        const int away = ConsumeScene::SECONDS_PER_STAMINA - vk::profile::staminaChip();
        engine::log("autoplay: no stamina for level %d-%d; comes back in %d s", chapter, level, away);
        engine::Clock::instance().jump(away);
    } else if (!going && !waiting_) {
        engine::log("autoplay: no stamina for level %d-%d; waits for a point", chapter, level);
    }
    waiting_ = !going;
}

std::string Campaign::summaryLine() const {
    const vk::profile::CampaignProgress furthest = vk::profile::furthestLevel();
    char line[160];
    std::snprintf(line, sizeof line, "campaign: played %d, won %d, furthest %d-%d, gold %d, stamina %d", played_, won_,
                  furthest.chapter, furthest.level, vk::profile::gold(), vk::profile::stamina());
    return line;
}

}  // namespace host
