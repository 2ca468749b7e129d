/*
 * Builds the question once in init; after that, only its place and size change. The panel carries
 * the title, the body and a menu of two buttons, laid out in the panel's own coordinates. Both
 * buttons and the back key end in close, which removes the layer before it runs the chosen action.
 * The button pointers are kept to report the button centres, so the position getters need init to
 * have run.
 */
#include "game/common/question.h"

#include "engine/media/label.h"
#include "engine/media/sprite.h"
#include "engine/scene/menu.h"
#include "game/common/dialog_text.h"
#include "game/common/screen_fit.h"
#include "game/common/sound_catalogue.h"
#include "game/common/utils.h"
#include "game/common/vk_menu_item_image.h"
#include "game/common/words.h"

namespace {

constexpr const char* PANEL = "ExitQuestion/panel.png";
constexpr float ANSWER_Y = 70;
constexpr float ANSWER_FROM_CENTRE = 120;

// The words are a child of the item, centred on its picture, so they move with it. The item is
// returned without a parent, for the caller to put in a menu.
engine::MenuItem* answer(const char* picture, const std::string& words, engine::Vec2 at, engine::MenuItem::Callback callback) {
    VkMenuItemImage* item = VkMenuItemImage::create(picture, std::move(callback));
    engine::Label* label = engine::Label::create(words, 30);
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition(item->contentSize().width / 2, item->contentSize().height / 2);
    item->addChild(label, 1);
    item->setPosition(at);
    return item;
}

}  // namespace

Question::Question(Words words, std::function<void()> yes, std::function<void()> no)
    : ColorLayer(kModalColor), words_(std::move(words)), yesAction_(std::move(yes)), noAction_(std::move(no)) {}

bool Question::init() {
    if (!ColorLayer::init()) return false;
    setSwallowTouches(true);
    panel_ = engine::Sprite::create(PANEL);
    const engine::Size size = panel_->contentSize();
    engine::Label* title = engine::Label::create(vk::say(words_.titleKey, words_.title), 34);
    title->setTextColor({70, 40, 24, 255});
    title->setAnchorPoint({0.5f, 0.5f});
    title->setPosition(size.width / 2, size.height - 50);
    panel_->addChild(title, 2);
    // The body starts 120 above the panel's bottom, clear of the answers, and ends 70 below its
    // top, clear of the title.
    vk::addDialogBody(panel_, vk::say(words_.bodyKey, words_.body), {30, 120, size.width - 60, size.height - 190}, 28);

    // The answers sit evenly about the middle: on a panel 600 wide, "Yes" is at x 180 and "No" at
    // x 420.
    engine::MenuItem* yes = answer("ExitQuestion/yesbtn.png", vk::say("exit_yes", "Yes"),
                                   {size.width / 2 - ANSWER_FROM_CENTRE, ANSWER_Y}, [this](engine::MenuItem*) {
        Utils::playEffect(SOUND_FOLDER_GENERAL, SOUND_HOME_BUTTON);
        close(yesAction_);
    });
    engine::MenuItem* no = answer("ExitQuestion/nobtn.png", vk::say("exit_no", "No"),
                                  {size.width / 2 + ANSWER_FROM_CENTRE, ANSWER_Y}, [this](engine::MenuItem*) {
        Utils::playEffect(SOUND_FOLDER_GENERAL, SOUND_HOME_BUTTON);
        close(noAction_);
    });
    yes_ = yes;
    no_ = no;
    engine::Menu* answers = engine::Menu::create({yes, no});
    answers->setPosition(0, 0);
    panel_->addChild(answers, 3);
    addChild(panel_);
    // This runs once straight away, so panel_ must exist by now. The layer itself moves to the
    // visible origin, which is why the panel's centre is simply half the visible size.
    vk::followVisibleSize(this, [this](engine::Size visible) {
        setContentSize(visible);
        setPosition(engine::Director::instance().visibleOrigin());
        panel_->setPosition(visible.width * 0.5f, visible.height * 0.5f);
    });
    return true;
}

// The argument refers to a member of this object, so the action is copied before the removal and
// its call does not depend on the object. An empty action just closes the question.
void Question::close(const std::function<void()>& then) {
    // The answer may replace the scene; the question is gone first, so nothing runs on it afterwards.
    const std::function<void()> action = then;
    Utils::myRemoveFromParentAndCleanup(this);
    if (action) action();
}

engine::Vec2 Question::yesPosition() const { return yes_->convertToWorldSpace({yes_->contentSize().width / 2, yes_->contentSize().height / 2}); }

engine::Vec2 Question::noPosition() const { return no_->convertToWorldSpace({no_->contentSize().width / 2, no_->contentSize().height / 2}); }

// Takes the same way out as "No", but without the button sound.
bool Question::onBackKey() {
    close(noAction_);
    return true;
}
