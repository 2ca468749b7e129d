// The waves of one run: a campaign level's or the tutorial's waves drawn in advance and started one by one
// as the field empties, the boss of a boss level and its reinforcements, the minions a boss summons, the
// endless mode's timed waves and bosses, and the bonus monsters of the waves picked for them. It reaches
// the battle only through WaveField, so it can be run without one.
#pragma once

#include "engine/scene/geometry.h"
#include "engine/scene/ref.h"
#include "game/common/game_mode.h"
#include "game/common/monster_type.h"
#include "game/monsters/bonus_monster.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vk {

// What the waves ask of the battle they feed. Timers run on the battle's clock: they stop while the battle
// is frozen and go with it.
class WaveField {
public:
    // The run: its mode, its chapter (the endless tier in the endless mode) and level, and the clock's
    // seconds at its start (0 while the battle is still being built).
    virtual GAME_MODE runMode() const = 0;
    virtual unsigned sceneIndex() const = 0;
    virtual unsigned levelIndex() const = 0;
    virtual std::int64_t runStartSeconds() const = 0;

    // A monster of the kind enters on lane y after `delay` seconds; the level is not won meanwhile.
    virtual void queueMonster(MONSTER_TYPE kind, float delay, int y) = 0;
    // A boss's minion rises at `at` after `delay` seconds; the level is not won meanwhile.
    virtual void queueMinion(MONSTER_TYPE kind, float delay, engine::Vec2 at) = 0;
    // A monster of the kind enters on lane y now.
    virtual void putMonster(MONSTER_TYPE kind, int y) = 0;
    // Queued monsters have not entered yet.
    virtual bool monstersQueued() const = 0;
    // A bonus monster of the kind on the field; null when none could be made.
    virtual BonusMonster* putBonusMonster(BM_TYPE kind) = 0;

    // A timer keyed by `key` (a new one replaces it): once after `delay`, or every `interval` seconds.
    virtual void after(float delay, std::function<void()> fn, const std::string& key) = 0;
    virtual void every(float interval, std::function<void()> fn, const std::string& key) = 0;
    virtual void cancel(const std::string& key) = 0;

    // The wave bar shows the waves begun so far.
    virtual void refreshProgress() = 0;
    // The ground shakes: a bonus monster of the first chapter is on its way.
    virtual void shakeBackground() = 0;
    // The tutorial's tip for the wave.
    virtual void showWaveTip(int wave) = 0;

protected:
    ~WaveField() = default;
};

// How a wave's kinds are picked.
enum NEW_WAVE_TYPE : int {
    NEW_WAVE_FROM_SEQUENCE = 0,   // in order from the drawn sequence
    NEW_WAVE_LEVEL_RANDOM = 1,    // at random from the level's kinds (boss reinforcements)
    NEW_WAVE_ENDLESS = 2,         // from the endless kind lists
};

// Timer keys of the waves; the battle freezes the endless wave timer by its key.
inline constexpr const char* ENDLESS_WAVE_TIMER_KEY = "genOneWaveMonsters4Endless";
inline constexpr const char* ENDLESS_BOSS_TIMER_KEY = "addOneBoss4Endless";
inline constexpr const char* BOSS_REINFORCEMENT_TIMER_KEY = "genOneWaveMonsters4Boss";
inline constexpr const char* BONUS_MONSTER_TIMER_KEY = "genBonusMonster";

class WaveScheduler {
public:
    explicit WaveScheduler(WaveField& field) : field_(field) {}

    // Before a run: no wave begun, the bonus monster's waves drawn and its kind set.
    void reset();
    // Draws the waves of a campaign level or the tutorial (the endless mode has none in advance).
    void drawWaves();
    // The run's monsters begin: the first wave, or the endless mode's timers.
    void start();
    // Begins the next wave; false when none is left. The wave bar moves unless `refreshProgress` is false.
    bool startNextWave(bool refreshProgress);
    // A continue plays the current wave again from its start.
    void restartWave();
    // Every wave but the last counts as begun, as a run that has reached its last wave (tests and tools
    // start there).
    void skipToLastWave();

    // A boss summons minions around `at`, or releases them as it dies.
    void summonMonsters(MONSTER_TYPE boss, engine::Vec2 at, bool bossDied);
    // The boss is dead: no more reinforcements.
    void bossDied();
    // A wave of `count` entries, in groups on their lanes, its kinds picked as `how` says.
    void genOneWaveMonsters(int count, NEW_WAVE_TYPE how);

    // Monsters are still to come (later groups of a wave, a boss, minions): the level is not won yet.
    bool spawnsPending() const { return field_.monstersQueued(); }

    // The wave under way (-1 before the first), the number of waves, their sizes and drawn kinds.
    int waveIndex() const { return waveIndex_; }
    int waveCount() const { return static_cast<int>(waveCounts_.size()); }
    const std::vector<int>& waveCounts() const { return waveCounts_; }
    const std::vector<MONSTER_TYPE>& waveSequence() const { return waveSequence_; }
    // Where the current wave's kinds begin in the sequence.
    int waveStartIndex() const;
    // Seconds until the next endless boss.
    float endlessBossInterval() const { return endlessBossInterval_; }

    // A bonus monster of the kind onto the field now, kept among the bonus monsters until it is gone.
    BonusMonster* releaseBonusMonster(BM_TYPE kind);
    // The bonus monsters on the field, and one of them gone.
    const std::vector<engine::WeakRef<BonusMonster>>& bonusMonsters() const { return bonusMonsters_; }
    void eraseBonusMonster(BonusMonster* monster);
    const std::vector<int>& bonusWaves() const { return bonusWaves_; }
    int bonusMonstersSpawned() const { return bonusMonstersSpawned_; }
    int bonusMonsterLimit() const { return bonusMonsterLimit_; }

    // The endless tier the profile has unlocked; -1 before the first.
    static int getCurEndlessLevel();

private:
    // The lanes of a group of k + 1 monsters.
    static std::vector<int> getMonsterYArray(int k);
    std::vector<int> initRoundData(int scene, int level);
    std::vector<int> initTeachRoundData();
    void genOneWaveMonsters4Boss();
    void genOneWaveMonsters4Endless();
    void addOneBoss4Endless();
    void genBonusMonster();
    int currentRow() const;
    int endlessTier() const;
    int endlessKindCount() const;

    WaveField& field_;
    int waveIndex_ = -1;
    std::vector<int> waveCounts_;
    std::vector<MONSTER_TYPE> waveSequence_;
    float endlessBossInterval_ = 60;
    std::vector<int> bonusWaves_;
    int bonusMonsterLimit_ = 0;
    int bonusMonstersSpawned_ = 0;
    BM_TYPE bonusMonsterKind_ = BM_SPIDER;
    std::vector<engine::WeakRef<BonusMonster>> bonusMonsters_;
};

}  // namespace vk
