// The sign-in award of ConsumeScene: a dialog with four small chests and the big day-5 chest. One chest
// opens per dialog; its gold is added at once, flies to the title's place and the dialog goes 3 s later.
#include "game/economy/consume_scene.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/media/armature.h"
#include "engine/media/armature_data_cache.h"
#include "engine/media/label.h"
#include "engine/media/label_atlas.h"
#include "engine/media/sprite.h"
#include "engine/scene/actions/actions.h"
#include "engine/scene/color_layer.h"
#include "engine/scene/menu.h"
#include "engine/scene/menu_item_sprite.h"
#include "game/common/dialog_text.h"
#include "game/common/language.h"
#include "game/common/screen_fit.h"
#include "game/common/sound_catalogue.h"
#include "game/common/utils.h"
#include "game/common/words.h"
#include "game/economy/profile.h"

#include <cmath>

namespace {

// These spots are in the dialog's own coordinates, because the chests and the flying gold are both
// its children. Entry 0 belongs to day 1.
constexpr std::array<engine::Vec2, 4> SMALL_CHEST_AT = {{{132, 262}, {271, 262}, {410, 262}, {549, 262}}};
constexpr engine::Vec2 BIG_CHEST_AT{285, 120};

// Takes days 1..SIGN_IN_DAYS. The last day is picked out before the array is indexed, since the
// array has four entries only: day 3 reads entry 2, {410, 262}.
engine::Vec2 chestPosition(int day) {
    return day == ConsumeScene::SIGN_IN_DAYS ? BIG_CHEST_AT : SMALL_CHEST_AT[static_cast<std::size_t>(day - 1)];
}

// One round lasts 0.1 + 0.2 + 0.1 + 0.8 = 1.2 s. The middle turn takes twice as long because it
// covers 16 degrees instead of 8, so the speed stays even. It repeats until openChest stops it.
engine::Action* shake() {
    return engine::RepeatForeverAction::create(engine::SequenceAction::create({
        engine::RotateToAction::create(0.1f, -8),
        engine::RotateToAction::create(0.2f, 8),
        engine::RotateToAction::create(0.1f, 0),
        engine::DelayAction::create(0.8f),
    }));
}

}  // namespace

// Builds the dialog from nothing each time. judgeTime sets onSign before calling it, and
// removesignUI clears that flag again.
void ConsumeScene::signInAwardUI() {
    auto& armatures = engine::ArmatureDataCache::instance();
    armatures.addArmatureFile("game/Gold/Gold.ExportJson");
    armatures.addArmatureFile("monster/training/training.ExportJson");

    // A dialog that is still up goes first, so two never lie on top of each other. chestOpened_
    // must be reset as well, or openChest would ignore every tap on the new chests.
    if (signDialog_) signDialog_->removeFromParent();
    if (signDim_) signDim_->removeFromParent();
    chestOpened_ = false;
    lastAward_ = 0;

    engine::Sprite* dialog = engine::Sprite::create("signin/frame.png");
    signDialog_ = dialog;
    const engine::Size size = dialog->contentSize();
    const std::string day = vk::say("signin_day", "DAY  {n} / 5", vk::profile::signInDay());
    engine::Label* dayLabel = engine::Label::createWithTTF(day, "fonts/Marker Felt.ttf", 36);
    dayLabel->setAnchorPoint({0.5f, 0.5f});
    dayLabel->setTextColor({70, 40, 24, 255});   // dark on the dialog's light face
    dayLabel->setPosition(510, 90);
    dialog->addChild(dayLabel, 1);

    signTitle_ = engine::Sprite::create(if_china ? "signin/TextC.png" : "signin/Text.png");
    signTitle_->setPosition(size.width / 2, 382);
    dialog->addChild(signTitle_, 1);

    std::vector<engine::MenuItem*> items;
    // The callback captures d by value, so each chest reports its own number. The same number,
    // less one, is its place in chests_, where openChest looks it up.
    for (int d = 1; d <= SIGN_IN_DAYS; ++d) {
        const bool big = d == SIGN_IN_DAYS;
        engine::Sprite* look = engine::Sprite::create(big ? "signin/big_chests.png" : "signin/chests.png");
        engine::MenuItem* chest = engine::MenuItemSprite::create(look, nullptr, nullptr,
                                                                 [this, d](engine::MenuItem*) { openChest(d); });
        chest->setAnchorPoint({0.5f, 0.5f});
        chest->setPosition(chestPosition(d));
        chest->setName(big ? "bigChest" : "chest" + std::to_string(d));
        if (!big) chest->runAction(shake());
        chests_[static_cast<std::size_t>(d - 1)] = chest;
        items.push_back(chest);
    }
    engine::Menu* menu = engine::Menu::create(items);
    menu->setPosition(0, 0);
    dialog->addChild(menu, 2);

    signDim_ = vk::createScreenDim();
    addChild(signDim_, 1);
    addChild(dialog, 2);
    dropIn(dialog);
    _Shadow = true;
    engine::log("ConsumeScene: sign-in award, day %d of %d", vk::profile::signInDay(), SIGN_IN_DAYS);
}

// Small chests open on any sign-in day; only the big one is tied to its day.
void ConsumeScene::openChest(int day) {
    if (chestOpened_ || !signDialog_) return;
    // This refusal comes before chestOpened_ is set, so the player can still choose a small chest
    // in the same dialog.
    if (day == SIGN_IN_DAYS && vk::profile::signInDay() != SIGN_IN_DAYS) {
        engine::log("ConsumeScene: the big chest opens on day %d only", SIGN_IN_DAYS);
        return;
    }
    Utils::playEffect(SOUND_FOLDER_GENERAL, SOUND_HOME_BUTTON);
    auto* chest = dynamic_cast<engine::MenuItemSprite*>(chests_[static_cast<std::size_t>(day - 1)]);
    if (chest) {
        // The shaking repeats forever and may be stopped in mid-swing, so the rotation is put back
        // to 0 by hand.
        chest->stopAllActions();
        chest->setRotation(0);
        chest->setNormalLook(
            engine::Sprite::create(day == SIGN_IN_DAYS ? "signin/big_chestsC.png" : "signin/chestsC.png"));
    }
    // The dialog is locked before the gold is paid, so a further tap finds chestOpened_ set and
    // cannot pay twice.
    shieldButton();
    moneyRun(day);
    // Beside the big chest, over the day: the top is where the gold flies to.
    vk::addDialogBody(signDialog_, vk::say("signin_opened", "Today's gold is yours. Come back tomorrow for the next chest!"),
                      {425, 118, 215, 82}, 18);
}

// Needs a living signDialog_, which openChest has checked. The empty item is as large as the
// dialog and lies at order 10, above the chest menu at 2.
void ConsumeScene::shieldButton() {
    chestOpened_ = true;
    engine::MenuItem* shield = engine::MenuItem::create();
    shield->setContentSize(signDialog_->contentSize());
    shield->setAnchorPoint({0, 0});
    engine::Menu* menu = engine::Menu::create({shield});
    menu->setPosition(0, 0);
    signDialog_->addChild(menu, 10);
    if (signTitle_) signTitle_->removeFromParent();
    signTitle_ = nullptr;
}

// The gold is added while the animation is only starting, so the payment does not depend on the
// flight or on the dialog closing normally.
void ConsumeScene::moneyRun(int day) {
    const engine::Vec2 from = chestPosition(day);
    const float width = signDialog_->contentSize().width;
    const engine::Vec2 to{width / 2, 388};
    // The flight runs at 400 units a second. For the big chest the height is 388 - 120 = 268,
    // which gives about 273 / 400 = 0.68 s; small chests rise 388 - 262 = 126.
    const float dx = day == SIGN_IN_DAYS ? 50.0f : std::fabs(from.x - width / 2);
    const float dy = day == SIGN_IN_DAYS ? 268.0f : 126.0f;
    const float seconds = std::sqrt(dx * dx + dy * dy) / 400.0f;

    if (engine::Armature* gold = engine::Armature::create("Gold")) {
        gold->setPosition(from);
        gold->play("Animation1");
        gold->runAction(engine::MoveToAction::create(seconds, to));
        signDialog_->addChild(gold, 5);
    }
    if (engine::Armature* glow = engine::Armature::create("training")) {
        glow->setPosition(from);
        glow->play("reward");
        glow->runAction(engine::MoveToAction::create(seconds, to));
        signDialog_->addChild(glow, 4);
    }

    // The mask keeps the two lowest bits of the draw, so the index is 0..3: a draw of 13 picks
    // entry 1.
    const int amount = day == SIGN_IN_DAYS
                           ? BIG_CHEST_AWARD
                           : SMALL_CHEST_AWARDS[static_cast<std::size_t>(engine::Random::draw() & 3)];
    lastAward_ = amount;
    vk::profile::addGold(amount);
    engine::log("ConsumeScene: chest %d pays %d gold", day, amount);

    // "game/number_level.png" holds the ten digits.
    awardLabel_ = Utils::addLabelAtlas(amount, "game/number_level.png", signDialog_, {width / 2 - 37, 318}, 5, 10);
    if (awardLabel_) awardLabel_->setVisible(false);
    // The amount appears when the gold arrives, and the three seconds count from then. With the
    // big chest the dialog closes about 3.7 s after the tap.
    signDialog_->runAction(engine::SequenceAction::create({
        engine::DelayAction::create(seconds),
        engine::CallAction::create([this] {
            if (awardLabel_) awardLabel_->setVisible(true);
            scheduleOnce([this](float dt) { removesignUI(dt); }, 3.0f, "removesignUI");
        }),
    }));
}

// The pointers are cleared because openChest and signInAwardUI test them. awardLabel_ is a child
// of the dialog and goes with it. _Shadow stays true if dialog_ is still set.
void ConsumeScene::removesignUI(float) {
    onSign = false;
    if (signDim_) signDim_->removeFromParent();
    if (signDialog_) signDialog_->removeFromParent();
    signDim_ = nullptr;
    signDialog_ = nullptr;
    awardLabel_ = nullptr;
    _Shadow = dialog_ != nullptr;
}
