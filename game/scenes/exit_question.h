// ExitQuestion: the modal question the back key asks on the home screen before the game ends, on a
// panel kept at the centre of the visible area. "Yes" ends the application through the engine (the host
// then runs its shutdown path); "No" or the back key again closes the question.
#pragma once

#include "game/common/question.h"

class ExitQuestion : public Question {
public:
    static constexpr int kTag = 4321;
    static constexpr int kZ = 200;

    static ExitQuestion* create() { return engine::createObject<ExitQuestion>(); }
    ExitQuestion();
};
