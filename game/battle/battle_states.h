// The named states of a battle, shared by the battle and whoever reads it (the battle view).
#pragma once

// A run goes on until it ends (won, lost or left); nothing of the field acts after the end.
enum class BattleState { running, ended };
// The hero fires one burst at a time and cannot while frozen.
enum class HeroState { idle, shooting, frozen };
