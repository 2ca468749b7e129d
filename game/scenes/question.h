// Question: a modal question with a YES and a NO. "YES" runs the asker's action; "NO" or the back key
// closes the question and runs the asker's cancel action, if any.
#pragma once

#include "engine/scene/color_layer.h"
#include "engine/scene/director.h"

#include <functional>
#include <string>

class Question : public engine::ColorLayer, public engine::BackKeyHandler {
public:
    // `english` and `chinese` are the question in the two languages.
    static Question* create(std::string english, std::string chinese, std::function<void()> yes,
                            std::function<void()> no = {}) {
        return engine::createObject<Question>(std::move(english), std::move(chinese), std::move(yes), std::move(no));
    }
    Question(std::string english, std::string chinese, std::function<void()> yes, std::function<void()> no);
    bool init() override;
    bool onBackKey() override;

    // Where the answers sit, for the tests and the window's mouse.
    engine::Vec2 yesPosition() const;
    engine::Vec2 noPosition() const;

private:
    void answerNo();

    std::string english_;
    std::string chinese_;
    std::function<void()> yes_;
    std::function<void()> no_;
};
