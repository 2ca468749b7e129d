// The screens of ConsumeScene: the stamina bar, the stamina dialog with its one-gem refill and the notice
// that today's endless runs are used up. Each dialog sits over a dimming layer that swallows the touches
// behind it and is centred again when the visible area changes.
#include "game/economy/consume_scene.h"

#include "engine/base/log.h"
#include "engine/media/label.h"
#include "engine/media/sprite.h"
#include "engine/scene/actions/actions.h"
#include "engine/scene/color_layer.h"
#include "engine/scene/director.h"
#include "engine/scene/menu.h"
#include "engine/scene/notification_center.h"
#include "engine/scene/scene.h"
#include "game/common/dialog_text.h"
#include "game/common/language.h"
#include "game/common/screen_fit.h"
#include "game/common/sound_catalogue.h"
#include "game/common/utils.h"
#include "game/common/vk_menu_item_image.h"
#include "game/common/words.h"
#include "game/economy/profile.h"
#include "game/economy/profile_commit.h"
#include "game/economy/profile_mirrors.h"

#include <algorithm>

bool onSign = false;
bool _Shadow = false;

namespace {

constexpr const char* CLOSE_BUTTON = "publish/pausebanner/Xbtn.png";
constexpr const char* REFILL_BUTTON = "publish/pausebanner/zbtn.png";
constexpr const char* TIRED_TIMER_KEY = "judgeTime";
constexpr const char* ICON_TIMER_KEY = "timerSprite";

// What the dialog says in each state; the points come back by themselves, and one gem fills them all.
std::string staminaBody() {
    if (TIRED <= 0) {
        // The 6 points and 10 minutes are written out in these texts, so a change to MAX_STAMINA
        // or SECONDS_PER_STAMINA needs new wording here and in the stored translations.
        return vk::say("stamina_body_empty",
                       "Out of stamina. Refill all 6 points for 1 gem, or wait: a point comes back every 10 minutes.");
    }
    if (TIRED >= ConsumeScene::MAX_STAMINA) {
        return vk::say("stamina_body_full", "Stamina is full: 6 of 6. Each level costs one point.");
    }
    return vk::say("stamina_body_refill", "{n} of 6 stamina points. A point comes back every 10 minutes.", TIRED);
}

std::string staminaPicture() {
    // Uses the same limits as staminaBody, so picture and text agree: 0 or less is empty, 1 to 5
    // is refill, 6 or more is full.
    const char* name = TIRED <= 0 ? "fatiguebuy" : TIRED >= ConsumeScene::MAX_STAMINA ? "fatiguefull" : "fatiguerefill";
    return std::string(if_china ? "ShopSceneC/" : "ShopScene/Cash/") + name + ".png";
}

}  // namespace

engine::Scene* ConsumeScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    // If the layer cannot be created, the caller still gets a scene, only an empty one.
    if (ConsumeScene* layer = create()) scene->addChild(layer);
    return scene;
}

// A dialog leaves with its layer: a screen replaced under an open dialog must not block the next ones.
ConsumeScene::~ConsumeScene() {
    // The flags are global, so this layer clears them only for dialogs it still holds. dialogOpen
    // counts the sign-in dialog too, so either kind releases _Shadow.
    if (signDialog_) onSign = false;
    if (dialogOpen()) _Shadow = false;
}

bool ConsumeScene::init() {
    if (!Layer::init()) return false;
    visibleSize_ = engine::Director::instance().visibleSize();
    visibleOrigin_ = engine::Director::instance().visibleOrigin();
    // The size is stored as well as followed, because dropIn computes its path from it.
    vk::followVisibleSize(this, [this](engine::Size visible) { centreDialogs(visible); });
    return true;
}

void ConsumeScene::centreDialogs(engine::Size visible) {
    visibleSize_ = visible;
    visibleOrigin_ = engine::Director::instance().visibleOrigin();
    const engine::Vec2 centre = vk::visibleCentre();
    for (engine::Node* dialog : {dialog_, signDialog_}) {
        if (!dialog) continue;
        // A drop still running would carry the dialog on to the old centre, and a stopped growth
        // would leave it small, so actions end first and scale and position are then set outright.
        dialog->stopAllActions();
        dialog->setScale(1);
        dialog->setPosition(centre);
    }
}

void ConsumeScene::timerTired(bool withIcons) {
    // The clock is applied before the icons are drawn, so the first bar already shows points that
    // came back in the meantime.
    judgeTime(0);
    schedule([this](float dt) { judgeTime(dt); }, 2.0f, TIRED_TIMER_KEY);
    if (withIcons) {
        timerSprite(0);
        schedule([this](float dt) { timerSprite(dt); }, 1.0f, ICON_TIMER_KEY);
    }
}

// Call this once per layer: a second call would overwrite the pointers while the earlier sprites
// stay attached as children. Both icons of a slot share the layer, and timerSprite shows one of
// the two.
void ConsumeScene::visiTired(float x, float y) {
    for (int i = 0; i < MAX_STAMINA; ++i) {
        fullIcons_[i] = engine::Sprite::create("ChooseScene/tired.png");
        emptyIcons_[i] = engine::Sprite::create("ChooseScene/tired_end.png");
        fullIcons_[i]->setVisible(false);
        emptyIcons_[i]->setVisible(false);
        addChild(fullIcons_[i]);
        addChild(emptyIcons_[i]);
    }
    placeTired(x, y);
}

void ConsumeScene::placeTired(float x, float y) {
    for (int i = 0; i < MAX_STAMINA; ++i) {
        // Slots are 28 apart and the empty icon sits 6.5 further right: with x at 100, slot 2 has
        // its full icon at 156 and its empty one at 162.5. The null tests allow a call before
        // visiTired.
        if (fullIcons_[i]) fullIcons_[i]->setPosition(x + 28.0f * i, y);
        if (emptyIcons_[i]) emptyIcons_[i]->setPosition(x + 6.5f + 28.0f * i, y);
    }
}

void ConsumeScene::timerSprite(float) {
    const int points = std::clamp(TIRED, 0, MAX_STAMINA);
    for (int i = 0; i < MAX_STAMINA; ++i) {
        // With 4 points, slots 0 to 3 show the full icon and slots 4 and 5 the empty one.
        if (fullIcons_[i]) fullIcons_[i]->setVisible(i < points);
        if (emptyIcons_[i]) emptyIcons_[i]->setVisible(i >= points);
    }
}

void ConsumeScene::dropIn(engine::Node* node) {
    const float w = visibleSize_.width / 2 + visibleOrigin_.x;
    const float h = visibleSize_.height / 2 + visibleOrigin_.y;
    // Starts half the dialog's height above the visible top. With a visible height of 800, origin
    // 0 and a dialog 420 high, y runs from 1010 to 395, 405, 398 and rests at 400 after 0.35 s.
    node->setPosition(w, visibleOrigin_.y + visibleSize_.height + node->contentSize().height / 2);
    node->runAction(engine::SequenceAction::create({
        engine::MoveToAction::create(0.2f, {w, h - 5}),
        engine::MoveToAction::create(0.05f, {w, h + 5}),
        engine::MoveToAction::create(0.05f, {w, h - 2}),
        engine::MoveToAction::create(0.05f, {w, h}),
    }));
}

void ConsumeScene::openModal(engine::Node* dialog, int dialogZ, int dimZ) {
    // Stamina dialog and endless notice share one slot, so opening either first removes the other
    // along with its dimming layer.
    closeModal();
    // The tap setting is read at this moment, so changing it later affects only the next dialog.
    dimLayer_ = closeOnTapBeside_ ? vk::createScreenDim([this] { cancelTiredLayer(); }) : vk::createScreenDim();
    addChild(dimLayer_, dimZ);
    addChild(dialog, dialogZ);
    dialog_ = dialog;
    _Shadow = true;
}

// Leaves _Shadow as it is, so callers that open nothing afterwards must clear it themselves.
// Nulling the pointers makes a repeated call harmless.
void ConsumeScene::closeModal() {
    if (dialog_) dialog_->removeFromParent();
    if (dimLayer_) dimLayer_->removeFromParent();
    dialog_ = nullptr;
    dimLayer_ = nullptr;
}

void ConsumeScene::tiredUIExt(bool animate) {
    Utils::playEffect(SOUND_FOLDER_GENERAL, SOUND_FRAME_BUTTON);
    // The points at the time of the call decide the picture, the text and whether a refill button
    // exists.
    engine::Sprite* dialog = engine::Sprite::create(staminaPicture());
    // The dialog's own area swallows touches too, so a tap beside its buttons reaches nothing behind.
    engine::MenuItem* shield = engine::MenuItem::create();
    shield->setContentSize({515, 420});
    std::vector<engine::MenuItem*> items = {shield};
    VkMenuItemImage* close = VkMenuItemImage::create(CLOSE_BUTTON, [this](engine::MenuItem*) { cancelTiredLayer(); });
    close->setPosition(505, 410);
    items.push_back(close);
    // A refill is offered only at zero points; with 1 to 5 the dialog just informs.
    if (TIRED <= 0) {
        VkMenuItemImage* refill = VkMenuItemImage::create(REFILL_BUTTON, [this](engine::MenuItem*) { consumeGem(); });
        refill->setPosition(257, 50);
        refill->setName("refill");
        engine::Label* words = engine::Label::create(vk::say("stamina_refill", "Refill"), 26);
        words->setAnchorPoint({0.5f, 0.5f});
        words->setPosition(refill->contentSize().width / 2, refill->contentSize().height / 2);
        // As a child of the button, the word shrinks with it while pressed.
        refill->addChild(words, 1);
        items.push_back(refill);
    }
    close->setName("close");
    shield->setPosition(dialog->contentSize().width / 2, dialog->contentSize().height / 2);
    engine::Menu* menu = engine::Menu::create(items);
    // With the menu at the origin, the item positions count from the dialog's own corner.
    menu->setPosition(0, 0);
    dialog->addChild(menu, 1);
    vk::addDialogBody(dialog, staminaBody(), {45, 100, 425, 210});
    openModal(dialog, 10, 7);
    if (animate) {
        dropIn(dialog);
    } else {
        dialog->setPosition(vk::visibleCentre());
    }
    engine::log("ConsumeScene: stamina dialog, %d of %d points", TIRED, MAX_STAMINA);
}

void ConsumeScene::popupEndlessWin(bool fromFull) {
    engine::Sprite* notice = engine::Sprite::create(vk::endlessNoticePicture(vk::EndlessNotice::UsedUp));
    vk::addEndlessNoticeBody(notice, vk::EndlessNotice::UsedUp);
    VkMenuItemImage* close = VkMenuItemImage::create(CLOSE_BUTTON, [this](engine::MenuItem*) { cancelTiredLayer(); });
    close->setPosition(514, 258);
    close->setName("close");
    engine::Menu* menu = engine::Menu::create({close});
    menu->setPosition(0, 0);
    notice->addChild(menu, 1);
    // These layers lie above the 10 and 7 of the stamina dialog, and the dimming layer again sits
    // below the dialog it serves.
    openModal(notice, 40, 39);
    notice->setPosition(vk::visibleCentre());
    // With fromFull the scale runs from 1 to 1, so the notice appears at once; otherwise it grows
    // from a fifth in 0.25 s.
    notice->setScale(fromFull ? 1.0f : 0.2f);
    notice->runAction(engine::ScaleToAction::create(0.25f, 1.0f));
    engine::log("ConsumeScene: no endless runs left today");
}

void ConsumeScene::consumeGem() {
    // This is the only test for a gem on the way to the refill; consumeGemAndRestartHandler
    // charges without asking, so call that one directly only when a gem is known to be there.
    if (vk::profile::gems() <= 0) {
        engine::log("ConsumeScene: no gem for a stamina refill");
        return;
    }
    consumeGemAndRestartHandler();
}

void ConsumeScene::consumeGemAndRestartHandler() {
    // Charge and refill are grouped in one writeTogether call, so keep both inside it. Stamina is
    // set to the maximum, not added to.
    vk::profile::writeTogether([] {
        vk::profile::addGems(-1);
        vk::profile::setStamina(MAX_STAMINA);
    });
    engine::log("ConsumeScene: one gem for a full stamina refill; %d gems left", vk::profile::gems());
    if (dialog_) {
        // Runs after the charge, so the handler can read the new gem count, and before closeModal,
        // so the dialog is still open during the call. Without an open dialog the handler is not
        // called.
        if (gemsChanged_) gemsChanged_();
        _Shadow = false;
        closeModal();
    }
    // Posted even when no dialog was open.
    engine::NotificationCenter::instance().post("RESTART", engine::TextObject::create("YES"));
}

void ConsumeScene::cancelTiredLayer() {
    // The sound comes before the test, so it is heard even when there is nothing to close.
    Utils::playEffect(SOUND_FOLDER_GENERAL, SOUND_HOME_BUTTON);
    // Goes on if either the flag or the dialog is set, so a flag left without a dialog of this
    // layer is cleared too.
    if (!_Shadow && !dialog_) return;
    closeModal();
    _Shadow = false;
}
