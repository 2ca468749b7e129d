// The wave scheduler: the waves of a campaign level or the tutorial drawn in advance, each one spawned in
// groups when the field is empty; boss arrival and reinforcements; summoned minions; the endless mode's
// timed waves and bosses; bonus monster timing. Every wave start and summon writes one log line, so a run
// can be followed from the log.
#include "game/battle/wave_scheduler.h"

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "game/common/app_state.h"
#include "game/economy/profile.h"
#include "game/equipment/drop_rate_table.h"
#include "game/monsters/level_table.h"
#include "game/monsters/monster.h"
#include "game/monsters/monster_constants.h"

#include <algorithm>
#include <string>

namespace vk {
namespace {

// Levels count from 0, so this is the fifth level of a scene.
constexpr int BOSS_LEVEL = 4;
// The last campaign scene has no boss.
constexpr unsigned SCENE_WITHOUT_BOSS = 3;
constexpr float BOSS_REINFORCEMENT_SECONDS = 35;
constexpr float BOSS_ARRIVAL_SPAN = 6;
// Group g enters at a random moment within its own slot of this length: group 0 from 0 to 6 s,
// group 1 from 6 to 12 s.
constexpr float GROUP_SPACING_SECONDS = 6;
// The largest group that enters together, and the sizes a long wave is cut into.
constexpr int MAX_GROUP_SPAN = 4;
// A span is a group's size less one: 2 to 4 here means three to five monsters, and a span of 4
// fills all five lanes.
constexpr int SPLIT_GROUP_MIN_SPAN = 2;
// The endless mode: a new wave this often, a boss sooner each time down to this interval.
constexpr float ENDLESS_WAVE_INTERVAL = 20;
constexpr float ENDLESS_BOSS_MIN_INTERVAL = 30;
constexpr float BONUS_MIN_DELAY = 5;
constexpr int BONUS_DELAY_SPAN = 5;
// Must stay below BONUS_MIN_DELAY, since it is subtracted from the bonus delay: the earliest shake
// comes at 5 - 2 = 3 s.
constexpr float BONUS_SHAKE_LEAD = 2;
constexpr unsigned BONUS_SHAKE_SCENE = 1;
constexpr float TEACH_TIPS_DELAY = 4;

constexpr const char* BG_SHAKE_TIMER_KEY = "bgShake";
constexpr const char* TEACH_TIPS_TIMER_KEY = "showTeachLevelTips";

// Minions that burst out of a dying boss; its living summons are 3 to 5.
constexpr int SUMMON_MIN = 3;
constexpr int SUMMON_SPAN = 2;
int minionsOnDeath(MONSTER_TYPE boss) {
    switch (boss) {
        case MONSTER_DRYAD_BOSS: return 7;
        case MONSTER_ROCK_BOSS: return 9;
        case MONSTER_ZOMBIE_BOSS: return 12;
        default: return 0;
    }
}

// Tutorial: five waves of the two tutorial kinds, the later ones alternating.
constexpr std::array<int, 5> TEACH_WAVE_COUNTS = {1, 1, 10, 20, 30};
// The first two waves bring one monster each, one of either tutorial kind.
constexpr std::size_t TEACH_SINGLE_WAVES = 2;

enum class EndlessDraw { Mixed, FlyingOnly, GroundOnly };

const char* drawName(EndlessDraw draw) {
    switch (draw) {
        case EndlessDraw::FlyingOnly: return "flying only";
        case EndlessDraw::GroundOnly: return "ground only";
        default: return "mixed";
    }
}

// The kind is checked before it indexes monsterInfo, so a value outside the table counts as not
// flying.
bool isFlyingKind(MONSTER_TYPE kind) { return isMonsterType(kind) && monsterInfo[static_cast<std::size_t>(kind)].isFlying; }

// Both ends can come up: (2, 5) draws 2 + 0 to 3. `lo` must not be above `hi`, or below() gets a
// count of zero or less.
int inclusiveDraw(int lo, int hi) { return lo + engine::Random::below(hi - lo + 1); }

}  // namespace

int WaveScheduler::currentRow() const {
    return levelRow(static_cast<int>(field_.sceneIndex()), static_cast<int>(field_.levelIndex()));
}

// The endless tier in the scene index, kept inside the tables.
int WaveScheduler::endlessTier() const {
    return std::min(static_cast<int>(field_.sceneIndex()), ENDLESS_TIER_COUNT - 1);
}

// The first n endless kinds of the tier; an empty or short list is logged and cut to what exists.
int WaveScheduler::endlessKindCount() const {
    const int tier = endlessTier();
    const int n = std::min(EndlessMonsters.counts[static_cast<std::size_t>(tier)],
                           static_cast<int>(EndlessMonsters.types.size()));
    return std::max(n, 0);
}

// Puts the bonus plan and the counters back for a new run and chooses which waves may bring a
// bonus monster. It must run before start(), as startNextWave goes on from waveIndex_ and looks
// waves up in bonusWaves_.
void WaveScheduler::reset() {
    endlessBossInterval_ = 60;
    // One before the first wave, because startNextWave raises the index before it uses it.
    waveIndex_ = -1;
    bonusMonsters_.clear();
    bonusWaves_.clear();
    bonusMonstersSpawned_ = 0;
    bonusMonsterLimit_ = 0;
    // The tutorial leaves with a limit of 0 and no bonus waves, so genBonusMonster releases
    // nothing there.
    if (field_.runMode() == GAME_MODE_TEACH) return;
    bonusMonsterLimit_ = BONUS_MONSTER_CNT;
    const int row = currentRow();
    // A row past the campaign table has no waves, which leaves bonusWaves_ empty instead of
    // reading beyond the table.
    const int waves = row < campaignLevelCount() ? levelWaveInfo[static_cast<std::size_t>(row)].waveCount : 0;
    for (int w = 0; w < waves; ++w) bonusWaves_.push_back(w);
    // All waves are listed first, then random ones are struck out until the limit is met. With 6
    // waves and a limit of 2, four go and two different waves remain, so no wave is chosen twice.
    while (static_cast<int>(bonusWaves_.size()) > std::max(bonusMonsterLimit_, 0)) {
        bonusWaves_.erase(bonusWaves_.begin() + engine::Random::below(static_cast<int>(bonusWaves_.size())));
    }
    if (bonusMonsterLimit_ > 0) {
        const unsigned scene = field_.sceneIndex();
        bonusMonsterKind_ = scene == 0 ? BM_SPIDER : scene == 1 ? BM_ROCK : BM_BOX;
    }
}

// Fills waveCounts_ and waveSequence_ for the modes with fixed waves and has to come before
// start(). The endless mode draws nothing in advance; its waves are made up when their timer
// fires.
void WaveScheduler::drawWaves() {
    if (field_.runMode() == GAME_MODE_NORMAL) {
        waveCounts_ = initRoundData(static_cast<int>(field_.sceneIndex()), static_cast<int>(field_.levelIndex()));
    } else if (field_.runMode() == GAME_MODE_TEACH) {
        waveCounts_ = initTeachRoundData();
    }
}

// Campaign and tutorial send out their first wave here, and later ones come through startNextWave.
// The endless mode sends one wave at once and then runs on two timers, whatever is left on the
// field.
void WaveScheduler::start() {
    if (field_.runMode() != GAME_MODE_ENDLESS) {
        startNextWave(true);
        return;
    }
    genOneWaveMonsters4Endless();
    field_.every(ENDLESS_WAVE_INTERVAL, [this] { genOneWaveMonsters4Endless(); }, ENDLESS_WAVE_TIMER_KEY);
    // A single timer rather than a repeating one: addOneBoss4Endless sets it again each time,
    // which lets the interval shrink.
    field_.after(endlessBossInterval_, [this] { addOneBoss4Endless(); }, ENDLESS_BOSS_TIMER_KEY);
}

// Draws a whole level in advance. The monsters of all waves go into waveSequence_ one after
// another, and the returned counts say how many belong to each wave, which is how waveStartIndex
// finds a wave again. Dragons then replace entries already drawn, so they change no count.
std::vector<int> WaveScheduler::initRoundData(int scene, int level) {
    // A scene or level outside the campaign is moved to the nearest one that exists, so the table
    // lookups below stay in range.
    if (scene < 0 || scene >= campaignChapterCount() || level < 0 || level >= LEVELS_PER_SCENE) {
        const int s = std::clamp(scene, 0, campaignChapterCount() - 1);
        const int l = std::clamp(level, 0, LEVELS_PER_SCENE - 1);
        engine::log("waves: there is no campaign level %d-%d; playing %d-%d", scene + 1, level + 1, s + 1, l + 1);
        scene = s;
        level = l;
    }
    const int row = levelRow(scene, level);
    const LEVEL_WAVE_INFO& waves = levelWaveInfo[static_cast<std::size_t>(row)];
    // A copy, because the dragons are taken out of it below and the table has to keep them.
    std::vector<MONSTER_TYPE> kinds = LevelInfos[static_cast<std::size_t>(row)];
    // The list must not be empty from here on: the draw below needs at least one kind, and
    // std::all_of is true for an empty list, which would pass it off as a level of dragons.
    if (kinds.empty()) {
        engine::log("waves: level %d-%d lists no monster kind; kind %d stands in", scene + 1, level + 1, MONSTER_BEE);
        kinds.push_back(MONSTER_BEE);
    }

    const auto isDragon = [](MONSTER_TYPE k) { return k == MONSTER_FIRE_DRAGON || k == MONSTER_ICE_DRAGON; };
    bool fireDragons = false;
    bool iceDragons = false;
    if (std::all_of(kinds.begin(), kinds.end(), isDragon)) {
        // Only dragons: they are the level's ordinary kinds, and none are placed on top.
        if (kinds.size() > 1) {
            engine::log("waves: level %d-%d lists only dragons; they come as ordinary monsters", scene + 1, level + 1);
        }
    } else {
        fireDragons = std::find(kinds.begin(), kinds.end(), MONSTER_FIRE_DRAGON) != kinds.end();
        iceDragons = std::find(kinds.begin(), kinds.end(), MONSTER_ICE_DRAGON) != kinds.end();
        // At least one kind is left, since this branch is reached only when not all of them are
        // dragons.
        std::erase_if(kinds, isDragon);
    }

    std::vector<int> counts;
    for (int w = 0; w < waves.waveCount; ++w) {
        // Each wave gets at least one monster, even where the table allows 0.
        const int n = std::max(inclusiveDraw(waves.minMonsters, waves.maxMonsters), 1);
        counts.push_back(n);
        for (int i = 0; i < n; ++i) {
            waveSequence_.push_back(kinds[static_cast<std::size_t>(engine::Random::below(static_cast<int>(kinds.size())))]);
        }
    }

    // The range holds two pairs: entries 0 and 1 are the fewest and most dragons of an ordinary
    // level, entries 2 and 3 those of the boss level. The number is drawn for each dragon kind
    // separately and holds for the whole level, not for one wave.
    const auto& range = dragonRangeOf(scene);
    const int lo = level == BOSS_LEVEL ? range[2] : range[0];
    const int hi = level == BOSS_LEVEL ? range[3] : range[1];
    // Lists the places in the sequence that hold no dragon yet. A used place is removed, so no
    // dragon replaces another: after 3 fire dragons in a level of 40 monsters, the ice dragons
    // choose among the other 37.
    std::vector<int> positions(waveSequence_.size());
    for (std::size_t i = 0; i < positions.size(); ++i) positions[i] = static_cast<int>(i);
    for (const auto& [present, dragon] : {std::pair{fireDragons, MONSTER_FIRE_DRAGON}, std::pair{iceDragons, MONSTER_ICE_DRAGON}}) {
        if (!present) continue;
        const int m = inclusiveDraw(lo, hi);
        for (int placed = 0; placed < m; ++placed) {
            if (positions.empty()) {
                engine::log("waves: level %d-%d has too few monsters for %d dragons of kind %d; %d placed",
                            scene + 1, level + 1, m, dragon, placed);
                break;
            }
            const auto at = positions.begin() + engine::Random::below(static_cast<int>(positions.size()));
            // The place is read before it is erased, because erasing invalidates the iterator.
            waveSequence_[static_cast<std::size_t>(*at)] = dragon;
            positions.erase(at);
        }
    }
    return counts;
}

// Builds the tutorial's fixed sequence with nothing random in it: 1 + 1 + 10 + 20 + 30 = 62
// entries. The later waves go through the tutorial kinds in turn, each starting again with the
// first.
std::vector<int> WaveScheduler::initTeachRoundData() {
    std::vector<int> counts(TEACH_WAVE_COUNTS.begin(), TEACH_WAVE_COUNTS.end());
    for (std::size_t w = 0; w < counts.size(); ++w) {
        if (w < TEACH_SINGLE_WAVES) {
            // One entry is added whatever the count says, so the counts of these waves must stay
            // 1. Otherwise waveStartIndex would point the later waves at the wrong entries.
            waveSequence_.push_back(teachMonsters[w]);
            continue;
        }
        for (int i = 0; i < counts[w]; ++i) {
            waveSequence_.push_back(teachMonsters[static_cast<std::size_t>(i % TEACH_MONSTER_TYPES)]);
        }
    }
    return counts;
}

// Moves on to the next wave, spawns it and sets the timers that belong to it: bonus monster,
// tutorial tip or boss. Returns false and changes nothing once the last wave is out.
bool WaveScheduler::startNextWave(bool refreshProgress) {
    const int waves = waveCount();
    if (waveIndex_ >= waves - 1) return false;
    // The index has to rise before the wave is spawned, since waveStartIndex adds up the waves
    // before it.
    waveIndex_ += 1;
    genOneWaveMonsters(waveCounts_[static_cast<std::size_t>(waveIndex_)], NEW_WAVE_FROM_SEQUENCE);

    const GAME_MODE mode = field_.runMode();
    const unsigned scene = field_.sceneIndex();
    if (mode == GAME_MODE_NORMAL) {
        if (std::find(bonusWaves_.begin(), bonusWaves_.end(), waveIndex_) != bonusWaves_.end()) {
            // A whole number of seconds from 5 to 10.
            const float delay = BONUS_MIN_DELAY + static_cast<float>(engine::Random::below(BONUS_DELAY_SPAN + 1));
            if (scene == BONUS_SHAKE_SCENE) {
                field_.after(delay - BONUS_SHAKE_LEAD, [this] { field_.shakeBackground(); }, BG_SHAKE_TIMER_KEY);
            }
            field_.after(delay, [this] { genBonusMonster(); }, BONUS_MONSTER_TIMER_KEY);
        }
    } else if (mode == GAME_MODE_TEACH && waveIndex_ < waves - 1) {
        // Each wave's tip keeps its own timer: a wave cleared within the delay neither drops its tip nor
        // hands it to the next wave.
        const int wave = waveIndex_;
        field_.after(TEACH_TIPS_DELAY, [this, wave] { field_.showWaveTip(wave); },
                     TEACH_TIPS_TIMER_KEY + std::to_string(wave));
    }

    if (refreshProgress) field_.refreshProgress();

    // The boss joins the last wave of the fifth level in scenes 0 to 2; the scene test also limits
    // the index into BOSS_ARRAY. It enters within 6 s, and the reinforcements repeat every 35 s
    // until bossDied cancels their timer.
    if (mode == GAME_MODE_NORMAL && field_.levelIndex() == BOSS_LEVEL && waveIndex_ == waves - 1 &&
        scene < SCENE_WITHOUT_BOSS) {
        const MONSTER_TYPE boss = BOSS_ARRAY[scene];
        const float delay = BOSS_ARRIVAL_SPAN * static_cast<float>(engine::Random::real());
        engine::log("waves: boss %d comes in %.2f s; reinforcements every %.0f s", boss, delay,
                    BOSS_REINFORCEMENT_SECONDS);
        field_.queueMonster(boss, delay, BOSS_Y);
        field_.every(BOSS_REINFORCEMENT_SECONDS, [this] { genOneWaveMonsters4Boss(); }, BOSS_REINFORCEMENT_TIMER_KEY);
    }
    return true;
}

// Steps back by one so that startNextWave brings the current wave again: the same entries of the
// sequence, with new groups and delays. A wave must have started before; from -1 the index would
// stay below zero when waveCounts_ is read. The progress display is left alone because the wave
// number does not change.
void WaveScheduler::restartWave() {
    waveIndex_ -= 1;
    startNextWave(false);
}

// Spawns nothing itself; from here on startNextWave returns false.
void WaveScheduler::skipToLastWave() { waveIndex_ = waveCount() - 1; }

// Cuts a wave into groups and queues each monster with a kind, a delay and a lane. `how` decides
// where the kind comes from: the sequence drawn in advance, a random kind of the current level, or
// a random kind of the endless tier. The other two ways leave waveSequence_ unread.
void WaveScheduler::genOneWaveMonsters(int count, NEW_WAVE_TYPE how) {
    if (count < 1) {
        engine::log("waves: a wave of %d monsters brings none", count);
        return;
    }
    EndlessDraw draw = EndlessDraw::Mixed;
    int endlessKinds = 0;
    if (how == NEW_WAVE_ENDLESS) {
        // Of the 100 values, 0 to 15 give a flying wave (16%), 16 to 30 a ground wave (15%) and
        // the other 69 a mixed one.
        const int c = engine::Random::below(100);
        draw = c <= 15 ? EndlessDraw::FlyingOnly : c <= 30 ? EndlessDraw::GroundOnly : EndlessDraw::Mixed;
        endlessKinds = endlessKindCount();
        if (endlessKinds == 0) {
            engine::log("waves: endless tier %d has no monster kinds; no wave", endlessTier());
            return;
        }
        const auto first = EndlessMonsters.types.begin();
        const bool anyFlying = std::any_of(first, first + endlessKinds, isFlyingKind);
        const bool anyGround = !std::all_of(first, first + endlessKinds, isFlyingKind);
        // Needed for the draw further down, which repeats until a kind fits: with no fitting kind
        // in the tier it would never end.
        if ((draw == EndlessDraw::FlyingOnly && !anyFlying) || (draw == EndlessDraw::GroundOnly && !anyGround)) {
            engine::log("waves: endless tier %d has no kind for a %s wave; a mixed one comes", endlessTier(),
                        drawName(draw));
            draw = EndlessDraw::Mixed;
        }
    }

    const int start = waveStartIndex();
    std::string plan;
    int monsters = 0;
    int sum = 0;
    int g = 0;
    do {
        // k is the span of the group, its size less one. What is left goes out as one group if its
        // span is at most 4; otherwise the span is drawn from 2 to 4. A wave of 5 gives k = 4, one
        // group over five lanes, and a wave of 1 gives k = 0 and a single pass.
        int k = count - 1 - sum;
        if (k > MAX_GROUP_SPAN) k = SPLIT_GROUP_MIN_SPAN + engine::Random::below(MAX_GROUP_SPAN - SPLIT_GROUP_MIN_SPAN + 1);
        const std::vector<int> lanes = getMonsterYArray(k);
        if (g > 0) plan += " |";
        for (int i = 0; i <= k; ++i) {
            MONSTER_TYPE kind = MONSTER_BEE;
            if (how == NEW_WAVE_FROM_SEQUENCE) {
                const int at = start + sum + i;
                // An entry outside the sequence is logged and left out, while the rest of the
                // group still comes.
                if (at < 0 || at >= static_cast<int>(waveSequence_.size())) {
                    engine::log("waves: wave %d asks for entry %d of a sequence of %zu; that monster is left out",
                                waveIndex_ + 1, at, waveSequence_.size());
                    continue;
                }
                kind = waveSequence_[static_cast<std::size_t>(at)];
            } else if (how == NEW_WAVE_LEVEL_RANDOM) {
                const int row = currentRow();
                kind = Monster::getLevelMonsterType(static_cast<unsigned>(row),
                                                    static_cast<unsigned>(engine::Random::below(Monster::getLevelMonsterTypeCounts(static_cast<unsigned>(row)))));
            } else {
                // Draws again until the kind suits the wave. The check above has made sure that a
                // flying or ground wave has at least one such kind.
                do {
                    kind = EndlessMonsters.types[static_cast<std::size_t>(engine::Random::below(endlessKinds))];
                } while ((draw == EndlessDraw::FlyingOnly && !isFlyingKind(kind)) ||
                         (draw == EndlessDraw::GroundOnly && isFlyingKind(kind)));
            }
            // With g = 1 and a draw of 0.5 the monster enters after (1 + 0.5) * 6 = 9 s. Monsters
            // of one group share a slot but not a moment.
            const float delay = (static_cast<float>(g) + static_cast<float>(engine::Random::real())) * GROUP_SPACING_SECONDS;
            const int lane = lanes[static_cast<std::size_t>(i)];
            field_.queueMonster(kind, delay, lane);
            plan += " " + std::to_string(kind) + "/" + std::to_string(lane);
            ++monsters;
        }
        g += 1;
        sum += k;
    } while (sum < count - 1);

    if (how == NEW_WAVE_FROM_SEQUENCE) {
        engine::log("waves: wave %d of %zu starts: monsters %d, groups %d (kind/lane):%s", waveIndex_ + 1,
                    waveCounts_.size(), monsters, g, plan.c_str());
    } else if (how == NEW_WAVE_LEVEL_RANDOM) {
        engine::log("waves: boss reinforcements in wave %d: monsters %d, groups %d (kind/lane):%s", waveIndex_ + 1,
                    monsters, g, plan.c_str());
    } else {
        // The first endless wave comes while the battle is still being built, before its start time is set.
        const std::int64_t started = field_.runStartSeconds();
        const long elapsed =
            started > 0 ? static_cast<long>(engine::Clock::instance().unixTime()) - static_cast<long>(started) : 0;
        engine::log("waves: endless wave at %ld s (tier %d, %s): monsters %d, groups %d (kind/lane):%s", elapsed,
                    endlessTier(), drawName(draw), monsters, g, plan.c_str());
    }
}

// Runs on the reinforcement timer while the boss lives. The size comes from the level's own wave
// range, but the kinds are drawn afresh, so neither waveIndex_ nor the sequence moves on.
void WaveScheduler::genOneWaveMonsters4Boss() {
    const LEVEL_WAVE_INFO& waves = levelWaveInfo[static_cast<std::size_t>(std::clamp(currentRow(), 0, campaignLevelCount() - 1))];
    genOneWaveMonsters(inclusiveDraw(waves.minMonsters, waves.maxMonsters), NEW_WAVE_LEVEL_RANDOM);
}

// The tier's pair in endlessWaveNum gives the smallest and largest wave. start() calls this once
// directly and then by timer.
void WaveScheduler::genOneWaveMonsters4Endless() {
    const auto& size = endlessWaveNum[static_cast<std::size_t>(endlessTier())];
    genOneWaveMonsters(inclusiveDraw(size[0], size[1]), NEW_WAVE_ENDLESS);
}

// Queues a boss's minions around the point `at`, either as a summons during the fight or as the
// larger release at its death. A kind without a minion is logged and brings none.
void WaveScheduler::summonMonsters(MONSTER_TYPE boss, engine::Vec2 at, bool bossDied) {
    const MONSTER_TYPE minion = minionOfBoss(boss);
    if (minion < 0) {
        engine::log("waves: kind %d is no boss and summons nothing", boss);
        return;
    }
    // A living boss summons 3 + 0 to 2 minions; a dying one releases the fixed number of its kind.
    const int number = bossDied ? minionsOnDeath(boss) : SUMMON_MIN + engine::Random::below(SUMMON_SPAN + 1);
    const float width = AppState::_ScreenSize.width;
    std::string plan;
    for (int i = 0; i < number; ++i) {
        // Between 1.5 and 3.5 s, drawn for each minion.
        const float delay = 1.5f + 2 * static_cast<float>(engine::Random::real());
        // The lanes are used in turn and begin again at the first when there are more minions than
        // lanes.
        const int y = SUMMONED_MONSTER_Y_ARRAY[static_cast<std::size_t>(i) % SUMMONED_MONSTER_Y_ARRAY.size()];
        const int sign = (engine::Random::draw() & 1) == 0 ? 1 : -1;
        // The distance to the boss is 50 to 600 px at its death and 100 to 400 px for a summons,
        // to the left or right with equal chance.
        const int distance = bossDied ? 50 + engine::Random::below(551) : 100 + engine::Random::below(301);
        int x = static_cast<int>(at.x + static_cast<float>(sign * distance));
        // A place too far left is replaced by a random x from 280 to 379, one past the right edge
        // by an x from 50 to 149 px inside it. On a screen 1024 wide that is 875 to 974.
        if (x < MONSTER_MIN_X) {
            x = 280 + engine::Random::below(100);
        } else if (static_cast<float>(x) > width) {
            x = static_cast<int>(width - 50 - static_cast<float>(engine::Random::below(100)));
        }
        field_.queueMinion(minion, delay, {static_cast<float>(x), static_cast<float>(y)});
        plan += " " + std::to_string(x) + "/" + std::to_string(y);
    }
    engine::log("waves: boss %d at x %.0f %s %d of kind %d (x/lane):%s", boss, at.x,
                bossDied ? "dies and releases" : "summons", number, minion, plan.c_str());
}

// Without this the repeating timer would go on sending reinforcements after the boss is gone.
void WaveScheduler::bossDied() { field_.cancel(BOSS_REINFORCEMENT_TIMER_KEY); }

// Puts a random boss on the field and sets the timer for the next. Tier 0 can draw only the first
// boss of BOSS_ARRAY, tier 2 any of the first three, so the array needs an entry for each tier.
void WaveScheduler::addOneBoss4Endless() {
    const MONSTER_TYPE boss = BOSS_ARRAY[static_cast<std::size_t>(engine::Random::below(endlessTier() + 1))];
    field_.putMonster(boss, BOSS_Y);
    // The interval falls from 60 s by one second with each boss and stays at 30 s after the
    // thirtieth.
    if (endlessBossInterval_ > ENDLESS_BOSS_MIN_INTERVAL) endlessBossInterval_ -= 1;
    engine::log("waves: endless boss %d; the next in %.0f s", boss, endlessBossInterval_);
    field_.after(endlessBossInterval_, [this] { addOneBoss4Endless(); }, ENDLESS_BOSS_TIMER_KEY);
}

int WaveScheduler::getCurEndlessLevel() { return unlockedEndlessTier(); }

// The place in waveSequence_ where the current wave begins. With counts of 5, 7 and 6 and
// waveIndex_ at 2 it is 5 + 7 = 12. Before the first wave it is 0.
int WaveScheduler::waveStartIndex() const {
    int start = 0;
    for (int w = 0; w < waveIndex_ && w < waveCount(); ++w) start += waveCounts_[static_cast<std::size_t>(w)];
    return start;
}

// Takes the span, not the size: k = 0 is one monster, k = 4 is five. genOneWaveMonsters asks for 0
// to 4 only; another value is logged and gets the five lanes.
std::vector<int> WaveScheduler::getMonsterYArray(int k) {
    switch (k) {
        case 0: return {MONSTER_Y_1.begin(), MONSTER_Y_1.end()};
        case 1: return {MONSTER_Y_2.begin(), MONSTER_Y_2.end()};
        case 2: return {MONSTER_Y_3.begin(), MONSTER_Y_3.end()};
        case 3: return {MONSTER_Y_4.begin(), MONSTER_Y_4.end()};
        case 4: return {MONSTER_Y_5.begin(), MONSTER_Y_5.end()};
        default:
            engine::log("waves: no lanes for a group of %d monsters; the five lanes are used", k + 1);
            return {MONSTER_Y_5.begin(), MONSTER_Y_5.end()};
    }
}

void WaveScheduler::genBonusMonster() {
    // The limit is checked when the timer fires, not when it is set, so a wave brought back by
    // restartWave cannot raise the number of bonus monsters above it.
    if (bonusMonstersSpawned_ >= bonusMonsterLimit_) return;
    // Counted before the release, so an attempt that puts no monster on the field is used up as
    // well.
    bonusMonstersSpawned_ += 1;
    engine::log("waves: bonus monster %d of %d (kind %d) is due in wave %d", bonusMonstersSpawned_,
                bonusMonsterLimit_, bonusMonsterKind_, waveIndex_ + 1);
    releaseBonusMonster(bonusMonsterKind_);
}

// Puts a bonus monster on the field and adds it to the list that hit detection walks. The list
// holds weak references and does not keep a monster alive, so readers must expect null. Returns
// null, with nothing listed, when the field supplies none.
BonusMonster* WaveScheduler::releaseBonusMonster(BM_TYPE kind) {
    BonusMonster* monster = field_.putBonusMonster(kind);
    if (monster) bonusMonsters_.emplace_back(monster);
    return monster;
}

// Compares by identity, so only this monster's entry goes; one that is not listed changes nothing.
void WaveScheduler::eraseBonusMonster(BonusMonster* monster) {
    std::erase_if(bonusMonsters_, [monster](const engine::WeakRef<BonusMonster>& m) { return m.refersTo(monster); });
}

}  // namespace vk
