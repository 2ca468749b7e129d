// The hero's life, shared by the battle, the monsters' attacks and the drops. Full life is recomputed at
// every run start; the current life lives for the process and is reset with every run and continue.
#pragma once

class Hero {
public:
    static int _life;
};

extern int HERO_TOTAL_LIFE;
