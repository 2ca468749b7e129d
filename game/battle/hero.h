// The hero's life, shared by the battle, the monsters' attacks and the drops. Full life is recomputed at
// every run start; the current life lives for the process and is reset with every run and continue.
#pragma once

class Hero {
public:
    static int _life;
};

// Life without defences.
inline constexpr int HERO_BASE_LIFE = 1000;
extern int HERO_TOTAL_LIFE;
