// ExitQuestion: the modal question the back key asks on the home screen before the game ends, on a
// panel kept at the centre of the visible area. "Yes" ends the application through the engine (the host then runs its shutdown path); "No" or the
// back key again closes the question.
#pragma once

#include "engine/scene/color_layer.h"
#include "engine/scene/director.h"

namespace engine {
class Node;
}  // namespace engine

class ExitQuestion : public engine::ColorLayer, public engine::BackKeyHandler {
public:
    static constexpr int kTag = 4321;
    static constexpr int kZ = 200;

    static ExitQuestion* create() { return engine::createObject<ExitQuestion>(); }
    ExitQuestion() : ColorLayer(kModalColor) {}
    bool init() override;
    bool onBackKey() override;

    // Where the answers sit, for the tests and the window's mouse.
    engine::Vec2 yesPosition() const;
    engine::Vec2 noPosition() const;

private:
    engine::Node* panel_ = nullptr;
    engine::Node* yes_ = nullptr;
    engine::Node* no_ = nullptr;
};
