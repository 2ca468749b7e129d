// Fixed tuning and asset names of the battle layer. Designers' numbers live in the data tables; these
// never change with a level.
#pragma once

inline constexpr const char* STUDIO_SCENE_PATH = "publish/gameScene.json";

// Children of the layout the battle reaches again.
inline constexpr int GAME_UI_TAG_PAUSE_PANEL = 10012;
inline constexpr int GAME_UI_TAG_SCORE = 10013;
inline constexpr int GAME_UI_TAG_LIFE_PANEL = 10014;
inline constexpr int GAME_UI_TAG_CAR = 10015;
inline constexpr int GAME_UI_TAG_HERO = 10017;
inline constexpr int GAME_UI_TAG_ROCK = 10038;
inline constexpr int GAME_UI_TAG_FENCE = 10039;
inline constexpr const char* GAME_UI_PAUSE_BUTTON = "Button_2";
inline constexpr const char* GAME_UI_LIFE_BAR = "ProgressBar_1";
// The HUD's coin counter; collected coins fly there.
inline constexpr int GAME_UI_TAG_COIN_ICON = 10008;
// The tutorial's skip button, found by name.
inline constexpr const char* TUTORIAL_SKIP_BUTTON_NAME = "skip";

// What the battle finds in its layout: a tag, or a name below a tag. The data lint checks the shipped
// layout holds each, since the battle can only log and go on without one.
struct LayoutNeed {
    int tag;
    const char* name;   // null: the tagged widget itself
};
inline constexpr LayoutNeed BATTLE_LAYOUT_NEEDS[] = {
    {GAME_UI_TAG_COIN_ICON, nullptr}, {GAME_UI_TAG_PAUSE_PANEL, GAME_UI_PAUSE_BUTTON},
    {GAME_UI_TAG_SCORE, nullptr},     {GAME_UI_TAG_LIFE_PANEL, GAME_UI_LIFE_BAR},
    {GAME_UI_TAG_CAR, nullptr},       {GAME_UI_TAG_HERO, nullptr},
    {GAME_UI_TAG_ROCK, nullptr},      {GAME_UI_TAG_FENCE, nullptr},
};

// Editor armatures of the battle's own effects, registered before the first mine or missile.
inline constexpr const char* MISSILE_EFFECT_FILE = "game/missile_effect/missile_effect.csb";
inline constexpr const char* MINE_EFFECT_FILE = "game/mine_effect/mine_effect.csb";

inline constexpr const char* WAVE_INDICATOR_ARMATURE_NAME = "Loading";
inline constexpr const char* GUIDE_FINGER_ARMATURE_NAME = "Guidefinger";
inline constexpr const char* FIREFLY_ARMATURE_NAME = "Firefly";
inline constexpr const char* FLY_ARMATURE_NAME = "fly";
inline constexpr const char* SMOKE_ARMATURE_NAME = "smoke_hot";
inline constexpr const char* SCENE3_SMOKE_ARMATURE_NAME = "QINGYAN";
// Used only when the layout's hero or car node carries no armature of its own.
inline constexpr const char* HERO_ARMATURE_NAME = "Hero";
inline constexpr const char* CAR_ARMATURE_NAME = "Car";

// Endless mode: the clock's tick.
inline constexpr float GAME_TIME_INTERVAL = 1;

// A won level: coins fly to the counter first, then the result shows.
inline constexpr float COIN_GAME_OVER_PICKUP_DELAY = 1.5f;
inline constexpr float COIN_FLY_TIME = 0.8f;
inline constexpr float GAME_OVER_AFTER_WIN_DELAY = COIN_GAME_OVER_PICKUP_DELAY + COIN_FLY_TIME + 2;

// The wave bar fills and its indicator walks over this long.
inline constexpr float WAVE_BAR_FILL_TIME = 5;

// Timer keys of the battle layer (the waves' own are in wave_scheduler.h).
inline constexpr const char* GAME_TIME_TIMER_KEY = "updateGameTime";
inline constexpr const char* GAME_OVER_TIMER_KEY = "GameOver";
inline constexpr const char* RELOAD_TIMER_KEY = "reloadMagazine";

// After a continue the active magazine starts reloading this much later.
inline constexpr float CONTINUE_RELOAD_DELAY = 1;

// Owned defences: the mine check and the missile turret's look-out.
inline constexpr const char* LAND_MINE_TIMER_KEY = "landMineDetect";
inline constexpr const char* MISSILE_TIMER_KEY = "missileDetect";
inline constexpr float LAND_MINE_CHECK_SECONDS = 0.2f;
inline constexpr float MISSILE_CHECK_SECONDS = 2;
