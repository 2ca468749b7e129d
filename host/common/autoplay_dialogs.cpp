/*
 * Finds the dialogs and buttons on screen and answers them with a touch down and up at a node's
 * centre, sent through the Director's touch dispatcher. The functions are meant to be called again
 * frame after frame, each call making at most one tap. Where a dialog must be read first,
 * hasBeenRead starts its clock on the first call and holds the tap back until enough time has
 * passed, using one list of seen dialogs shared by all callers.
 */
#include "host/common/autoplay_dialogs.h"

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/media/ui_lookup.h"
#include "engine/scene/director.h"
#include "engine/scene/menu.h"
#include "engine/scene/touch.h"
#include "game/battle/battle_view.h"
#include "game/economy/consume_scene.h"
#include "game/economy/profile.h"
#include "game/economy/profile_keys.h"
#include "game/economy/profile_store.h"
#include "game/scenes/choose_scene.h"
#include "game/scenes/dialog_parts.h"
#include "game/scenes/game_over_scene.h"
#include "game/scenes/pause_scene.h"
#include "game/scenes/rate_layer.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace host::dialogs {
namespace {

constexpr int kDialogFinger = 2;
// How long a player looks at a dialog before tapping it: a little longer than the dialog keeps its
// buttons shut, so a read dialog always takes the tap.
constexpr std::int64_t kReadingMicros = vk::dialogs::DIALOG_TAP_DELAY_MICROS + 200000;

// The reference is weak, so remembering a dialog does not keep it alive after it closes.
struct SeenDialog {
    engine::WeakRef<engine::Node> dialog;
    std::int64_t firstSeen = 0;
};

std::vector<SeenDialog>& seenDialogs() {
    static std::vector<SeenDialog> seen;
    return seen;
}

void tapAt(engine::Vec2 at) {
    auto& touches = engine::Director::instance().touchDispatcher();
    touches.touchesBegan({{kDialogFinger, at}});
    touches.touchesEnded({{kDialogFinger, at}});
}

// The first T among the dialogs over the battle, or null.
template <class T>
T* overBattle(const vk::BattleView& battle) {
    for (engine::Node* child : battle.layer().children()) {
        if (T* found = engine::findFirstOfType<T>(child)) return found;
    }
    return nullptr;
}

}  // namespace

bool tap(const engine::Node* node) {
    if (!node) return false;
    // The centre is taken in the node's own space and then converted: a 200 by 80 button is tapped
    // at its local (100, 40).
    tapAt(node->convertToWorldSpace({node->contentSize().width / 2, node->contentSize().height / 2}));
    return true;
}

bool tapNamed(engine::Node* root, const char* name) { return tap(engine::findByName(root, name)); }

bool hasBeenRead(engine::Node* dialog) {
    std::vector<SeenDialog>& seen = seenDialogs();
    std::erase_if(seen, [](const SeenDialog& s) { return s.dialog.expired(); });
    const std::int64_t now = engine::Clock::instance().nowMicros();
    const auto it = std::find_if(seen.begin(), seen.end(), [dialog](const SeenDialog& s) { return s.dialog.refersTo(dialog); });
    if (it == seen.end()) {
        seen.push_back({dialog, now});
        return false;
    }
    // A clock reading earlier than firstSeen counts as read; otherwise the dialog would stay
    // unanswered until the clock had caught up again.
    return now < it->firstSeen || now - it->firstSeen >= kReadingMicros;
}

void answerContinueOffer(const vk::BattleView& battle, bool takeContinue) {
    engine::Node* offer = battle.continueDialog();
    if (!offer || !hasBeenRead(offer)) return;
    // Asking to continue is not enough: with takeContinue set and 0 gems the offer is declined.
    const bool buy = takeContinue && vk::profile::gems() > 0;
    engine::log("autoplay: %s the continue offer", buy ? "buys" : "declines");
    tapNamed(offer, buy ? "Button_1" : "Button_2");
}

bool answerPauseDialog(const vk::BattleView& battle) {
    PauseScene* pause = overBattle<PauseScene>(battle);
    if (!pause) return false;
    // True means a pause dialog is open, not that it was answered, so the caller also hears of it
    // while it is still being read.
    if (!hasBeenRead(pause)) return true;
    engine::log("autoplay: answers the pause dialog with \"resume\"");
    tapNamed(pause->root(), "gobtn");
    return true;
}

bool declineRatePrompt(const vk::BattleView& battle) {
    RateLayer* prompt = overBattle<RateLayer>(battle);
    engine::Menu* buttons = prompt ? prompt->buttonMenu() : nullptr;
    // A prompt whose menu has no buttons yet counts as none, which also keeps front() off an empty
    // list.
    if (!buttons || buttons->children().empty()) return false;
    engine::log("autoplay: answers the rate prompt with \"later\"");
    tap(buttons->children().front());
    return true;
}

engine::Node* resultDialog(const vk::BattleView& battle) { return overBattle<GameOverScene>(battle); }

bool answerAllowanceDialogs(ConsumeScene* consume) {
    if (engine::Node* award = consume ? consume->signInDialog() : nullptr) {
        // A chest opened: the award flies and the dialog goes by itself.
        if (consume->lastAward() > 0) return true;
        const int day = vk::profile::signInDay();
        // Day 3 of a longer run taps "chest3", the last day "bigChest". The temporary string
        // behind c_str() lives until tapNamed has returned.
        tapNamed(award, day == ConsumeScene::SIGN_IN_DAYS ? "bigChest" : ("chest" + std::to_string(day)).c_str());
        return true;
    }
    if (!consume || !consume->dialog()) return false;
    tapNamed(consume->dialog(), "close");
    return true;
}

bool stepTowardLevel(ChooseScene& selection, int chapter, int level) {
    if (answerAllowanceDialogs(selection.consume())) return true;
    if (engine::Node* popup = selection.popup()) {
        tapNamed(popup, "close");
        return true;
    }
    // Asked before stamina, so the tutorial is tapped even with no point left.
    if (vk::profileStore().getBool(vk::key::teach_level)) {
        tap(engine::findByName(&selection, "tutorial"));
        return true;
    }
    if (vk::profile::stamina() < 1) return false;
    // A closed card is tapped open first, and left alone while busy. The level itself is tapped
    // only on a later call, when the card is open and idle.
    if (!selection.isCardOpen(chapter)) {
        if (!selection.isCardBusy(chapter)) tapAt(selection.convertToWorldSpace(selection.cardCentre(chapter)));
        return true;
    }
    if (selection.isCardBusy(chapter)) return true;
    tapAt(selection.convertToWorldSpace(selection.levelCentre(chapter, level)));
    return true;
}

}  // namespace host::dialogs
