/*
 * Builds a modal layer with the question in the current language above two text buttons, and hands
 * the answer to the asker's callbacks. Either answer copies its callback, removes the layer and
 * only then runs the copy, so the callback is free to switch scenes or open another question. The
 * NO button and the back key share answerNo().
 */
#include "game/scenes/question.h"

#include "engine/media/label.h"
#include "engine/scene/menu.h"
#include "game/app/language.h"
#include "game/app/utils.h"
#include "game/scenes/scene_sounds.h"

namespace {

// Makes a button without a picture: the content size of 160 by 70 is the touch area, and the label
// sits at its middle, 80 and 35.
engine::MenuItem* textItem(const char* text, engine::Vec2 at, engine::MenuItem::Callback callback) {
    engine::MenuItem* item = engine::MenuItem::create(std::move(callback));
    engine::Label* label = engine::Label::create(text, 40);
    item->setContentSize({160, 70});
    item->setAnchorPoint({0.5f, 0.5f});
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition(80, 35);
    item->addChild(label);
    item->setPosition(at);
    return item;
}

}  // namespace

Question::Question(std::string english, std::string chinese, std::function<void()> yes, std::function<void()> no)
    : ColorLayer(kModalColor), english_(std::move(english)), chinese_(std::move(chinese)), yes_(std::move(yes)),
      no_(std::move(no)) {}

bool Question::init() {
    if (!ColorLayer::init()) return false;
    // Keeps touches from reaching the screen below while the question is open.
    setSwallowTouches(true);
    const engine::Size visible = engine::Director::instance().visibleSize();
    engine::Label* question = engine::Label::create(vk::localised(english_, chinese_), 44);
    question->setAnchorPoint({0.5f, 0.5f});
    question->setPosition(visible.width * 0.5f, visible.height * 0.6f);
    addChild(question);

    engine::MenuItem* yes = textItem(if_china ? "是" : "YES", yesPosition(), [this](engine::MenuItem*) {
        Utils::playEffect(GENERAL_SOUND_FOLDER, SOUND_HOME_BUTTON);
        // The action may replace the scene; the question goes first so nothing runs on it afterwards.
        const std::function<void()> yesAction = yes_;
        Utils::myRemoveFromParentAndCleanup(this);
        if (yesAction) yesAction();
    });
    engine::MenuItem* no = textItem(if_china ? "否" : "NO", noPosition(), [this](engine::MenuItem*) {
        Utils::playEffect(GENERAL_SOUND_FOLDER, SOUND_HOME_BUTTON);
        answerNo();
    });
    engine::Menu* answers = engine::Menu::create({yes, no});
    // With the menu at the origin, the item positions are the layer's own coordinates, as
    // yesPosition() and noPosition() give them.
    answers->setPosition(0, 0);
    addChild(answers);
    return true;
}

void Question::answerNo() {
    // Copied to a local because the removal may destroy this object and no_ with it. An empty
    // function means that the asker wants no action on a refusal.
    const std::function<void()> noAction = no_;
    Utils::myRemoveFromParentAndCleanup(this);
    if (noAction) noAction();
}

engine::Vec2 Question::yesPosition() const {
    // Read afresh on each call. On a width of 1024 YES is centred at 392 and NO at 632, which
    // leaves 80 units between the two touch areas.
    const engine::Size visible = engine::Director::instance().visibleSize();
    return {visible.width * 0.5f - 120, visible.height * 0.42f};
}

engine::Vec2 Question::noPosition() const {
    const engine::Size visible = engine::Director::instance().visibleSize();
    return {visible.width * 0.5f + 120, visible.height * 0.42f};
}

bool Question::onBackKey() {
    // Returns true to report the key as handled; unlike a tap on NO it plays no click.
    answerNo();
    return true;
}
