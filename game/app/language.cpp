/*
 * Holds the language switch, which is English until something sets it.
 */
#include "game/app/language.h"

bool if_china = false;
