#include "game/scenes/exit_question.h"

#include "engine/base/log.h"
#include "engine/media/label.h"
#include "engine/scene/menu.h"
#include "game/common/utils.h"
#include "game/scenes/home_scene.h"
#include "game/scenes/scene_sounds.h"

namespace {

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

bool ExitQuestion::init() {
    if (!ColorLayer::init()) return false;
    setSwallowTouches(true);
    const engine::Size visible = engine::Director::instance().visibleSize();
    engine::Label* question = engine::Label::create(if_china ? "退出游戏？" : "LEAVE THE GAME?", 44);
    question->setAnchorPoint({0.5f, 0.5f});
    question->setPosition(visible.width * 0.5f, visible.height * 0.6f);
    addChild(question);

    engine::MenuItem* yes = textItem(if_china ? "是" : "YES", yesPosition(), [](engine::MenuItem*) {
        Utils::playEffect(GENERAL_SOUND_FOLDER, SOUND_HOME_BUTTON);
        engine::log("ExitQuestion: leaving the game");
        engine::Director::instance().end();
    });
    engine::MenuItem* no = textItem(if_china ? "否" : "NO", noPosition(), [this](engine::MenuItem*) {
        Utils::playEffect(GENERAL_SOUND_FOLDER, SOUND_HOME_BUTTON);
        Utils::myRemoveFromParentAndCleanup(this);
    });
    engine::Menu* answers = engine::Menu::create({yes, no});
    answers->setPosition(0, 0);
    addChild(answers);
    return true;
}

engine::Vec2 ExitQuestion::yesPosition() const {
    const engine::Size visible = engine::Director::instance().visibleSize();
    return {visible.width * 0.5f - 120, visible.height * 0.42f};
}

engine::Vec2 ExitQuestion::noPosition() const {
    const engine::Size visible = engine::Director::instance().visibleSize();
    return {visible.width * 0.5f + 120, visible.height * 0.42f};
}

bool ExitQuestion::onBackKey() {
    Utils::myRemoveFromParentAndCleanup(this);
    return true;
}
