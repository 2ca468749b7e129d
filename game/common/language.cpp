/*
 * Defines the language switch; until something sets it, English is shown.
 */
#include "game/common/language.h"

bool if_china = false;
