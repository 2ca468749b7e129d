/*
 * Builds the modal continue offer from a studio layout and counts it down once a second. The two
 * buttons and the final tick lead into confirm or decline, and both end in answer, which posts the
 * "continueGame" notification. The answered_ flag shared by these paths lets only the first answer
 * through.
 */
#include "game/scenes/continue_scene.h"

#include "engine/base/log.h"
#include "engine/media/label_atlas.h"
#include "engine/media/picture_button.h"
#include "engine/media/sprite.h"
#include "engine/media/ui_lookup.h"
#include "engine/scene/notification_center.h"
#include "game/battle/battle_run.h"
#include "game/common/language.h"
#include "game/common/utils.h"
#include "game/common/words.h"
#include "game/economy/profile.h"
#include "game/scenes/dialog_parts.h"

namespace {

constexpr int ANSWERS_TAG = 10031;
constexpr int TITLE_TAG = 10029;
constexpr const char* COUNTDOWN_KEY = "countdown";

}  // namespace

ContinueScene::ContinueScene(unsigned sceneIdx, unsigned levelIdx, vk::BattleRun* battle)
    : ColorLayer(kModalColor), battle_(battle), sceneIdx_(sceneIdx), levelIdx_(levelIdx) {}

bool ContinueScene::init() {
    if (!ColorLayer::init()) return false;
    setSwallowTouches(true);
    root_ = Utils::getSceneNodeFromFile("publish/continue.json");
    addChild(root_, 1);
    vk::dialogs::keepOnScreen(this, root_);
    if (if_china) {
        if (engine::Sprite* title = Utils::getStudioSprite(engine::findByTag(root_, TITLE_TAG))) {
            title->setTexture("ShopSceneC/game/continue.png");
        }
    }
    // The indices count from 0 and the sign from 1, so scene index 0 with level index 2 reads 1
    // and 3.
    vk::dialogs::initSceneLevelSign(static_cast<int>(sceneIdx_) + 1, static_cast<int>(levelIdx_) + 1, root_, 2);
    countdown_ = Utils::addLabelAtlas(seconds_, "pausebanner/54321.png", root_, {-3, 381}, 2, 6);
    schedule([this](float dt) { countdownTick(dt); }, 1.0f, COUNTDOWN_KEY);
    engine::Button* yes = vk::dialogs::wireButton(root_, ANSWERS_TAG, "Button_1", [this] { confirm(); });
    engine::Button* no = vk::dialogs::wireButton(root_, ANSWERS_TAG, "Button_2", [this] { decline(); });
    // The answers carry their words in their pictures, one pair per language.
    if (if_china && yes) engine::setPictureButtonLooks(yes, "ShopSceneC/game/continuebtn.png", "ShopSceneC/game/continuebtn_down.png");
    // wireButton gives null when the layout lacks the button, hence the test before the pictures
    // are changed.
    if (if_china && no) engine::setPictureButtonLooks(no, "ShopSceneC/game/nobtn.png", "ShopSceneC/game/nobtn_down.png");
    vk::dialogs::showBody(root_, vk::say("continue_body", "1 gem to fight on from here?"), vk::dialogs::BODY_OVER_ANSWERS);
    return true;
}

void ContinueScene::countdownTick(float) {
    // From 5, the first five ticks show 4, 3, 2, 1 and 0; the sixth finds 0 and declines.
    if (seconds_ > 0) {
        --seconds_;
        Utils::updateLabelAtlas(countdown_, seconds_);
        return;
    }
    engine::log("continue: the countdown ran out");
    decline();
}

void ContinueScene::confirm() {
    if (answered_) return;
    // A failed payment leaves answered_ false and the countdown running, so the player can still
    // press again or decline.
    if (!vk::profile::spendGems(GEMS_PER_CONTINUE)) {
        engine::log("continue: no gem; the offer goes on");
        return;
    }
    engine::log("continue: bought for %d gem, %d left", GEMS_PER_CONTINUE, vk::profile::gems());
    if (battle_) battle_->clearPlacedObstacles();
    answer("YES");
}

void ContinueScene::decline() {
    if (answered_) return;
    answer("NO");
}

void ContinueScene::answer(const char* payload) {
    // Set before the post, so a listener that calls back into confirm or decline cannot cause a
    // second answer.
    answered_ = true;
    unschedule(COUNTDOWN_KEY);
    engine::NotificationCenter::instance().post("continueGame", engine::TextObject::create(payload));
}
