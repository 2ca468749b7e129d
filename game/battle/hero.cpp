/*
 * Defines the hero's current and full life, both starting at 1000.
 */
#include "game/battle/hero.h"

int Hero::_life = 1000;
int HERO_TOTAL_LIFE = 1000;
