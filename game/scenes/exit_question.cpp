/*
 * Hands Question the keys and wording of its text and two callbacks: the first ends the director,
 * the second does nothing.
 */
#include "game/scenes/exit_question.h"

#include "engine/base/log.h"

ExitQuestion::ExitQuestion()
    : Question({"exit_title", "Exit", "exit_question", "Leave the game? Your progress is kept."},
               [] {
                   engine::log("ExitQuestion: leaving the game");
                   engine::Director::instance().end();
               },
               {}) {}
