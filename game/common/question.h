// Question: a modal question on a panel kept at the centre of the visible area, with a title, a body and
// the answers "Yes" and "No". "Yes" runs the asker's action; "No" or the back key closes the question
// and runs the asker's other action, if any. The words come from the strings file by key, the English
// text given beside each key.
#pragma once

#include "engine/scene/color_layer.h"
#include "engine/scene/director.h"

#include <functional>
#include <string>

namespace engine {
class Node;
}  // namespace engine

class Question : public engine::ColorLayer, public engine::BackKeyHandler {
public:
    struct Words {
        std::string titleKey, title;
        std::string bodyKey, body;
    };

    static Question* create(Words words, std::function<void()> yes, std::function<void()> no = {}) {
        return engine::createObject<Question>(std::move(words), std::move(yes), std::move(no));
    }
    Question(Words words, std::function<void()> yes, std::function<void()> no);
    bool init() override;
    bool onBackKey() override;

    // Where the answers sit, for the tests and the window's mouse.
    engine::Vec2 yesPosition() const;
    engine::Vec2 noPosition() const;

private:
    void close(const std::function<void()>& then);

    Words words_;
    std::function<void()> yesAction_;
    std::function<void()> noAction_;
    engine::Node* panel_ = nullptr;
    engine::Node* yes_ = nullptr;
    engine::Node* no_ = nullptr;
};
