/*
 * Keeps one program-wide copy of the dialog callbacks, each null until set.
 */
#include "game/battle/battle_dialogs.h"

namespace vk {

namespace {
BattleDialogs provided;
}

void setBattleDialogs(const BattleDialogs& dialogs) { provided = dialogs; }

const BattleDialogs& battleDialogs() { return provided; }

}  // namespace vk
