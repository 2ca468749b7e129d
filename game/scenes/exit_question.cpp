#include "game/scenes/exit_question.h"

#include "engine/base/log.h"

ExitQuestion::ExitQuestion()
    : Question("LEAVE THE GAME?", "退出游戏？", [] {
          engine::log("ExitQuestion: leaving the game");
          engine::Director::instance().end();
      }, {}) {}
