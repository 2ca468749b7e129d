// Wave scheduling of GameScene: the waves of a campaign level or the tutorial drawn in advance, each one
// spawned in groups when the field is empty; boss arrival and reinforcements; summoned minions; the
// endless mode's timed waves and bosses; bonus monster timing. Every wave start, spawn and summon
// writes one log line, so a run can be followed from the log.
#include "game/battle/game_scene.h"

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/actions/actions.h"
#include "game/battle/battle_constants.h"
#include "game/common/app_state.h"
#include "game/economy/profile.h"
#include "game/monsters/bonus_monster.h"
#include "game/monsters/level_table.h"
#include "game/monsters/monster.h"
#include "game/monsters/monster_constants.h"

#include <algorithm>
#include <functional>
#include <string>

namespace {

constexpr int BOSS_LEVEL = 4;
// The last campaign scene has no boss.
constexpr unsigned SCENE_WITHOUT_BOSS = 3;
constexpr float BOSS_REINFORCEMENT_SECONDS = 35;
constexpr float BOSS_ARRIVAL_SPAN = 6;
constexpr float GROUP_SPACING_SECONDS = 6;
// The largest group that enters together, and the sizes a long wave is cut into.
constexpr int MAX_GROUP_SPAN = 4;
constexpr int SPLIT_GROUP_MIN_SPAN = 2;
constexpr float ENDLESS_BOSS_MIN_INTERVAL = 30;
constexpr float BONUS_MIN_DELAY = 5;
constexpr int BONUS_DELAY_SPAN = 5;
constexpr float BONUS_SHAKE_LEAD = 2;
constexpr unsigned BONUS_SHAKE_SCENE = 1;
constexpr float TEACH_TIPS_DELAY = 4;

constexpr const char* BOSS_REINFORCEMENT_TIMER_KEY = "genOneWaveMonsters4Boss";
constexpr const char* BONUS_MONSTER_TIMER_KEY = "genBonusMonster";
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
constexpr std::size_t TEACH_SINGLE_WAVES = 2;

enum class EndlessDraw { Mixed, FlyingOnly, GroundOnly };

const char* drawName(EndlessDraw draw) {
    switch (draw) {
        case EndlessDraw::FlyingOnly: return "flying only";
        case EndlessDraw::GroundOnly: return "ground only";
        default: return "mixed";
    }
}

bool isFlyingKind(MONSTER_TYPE kind) { return isMonsterType(kind) && monsterInfo[static_cast<std::size_t>(kind)].isFlying; }

int inclusiveDraw(int lo, int hi) { return lo + engine::Random::below(hi - lo + 1); }

int currentRow() { return levelRow(static_cast<int>(GameScene::_sceneIdx), static_cast<int>(GameScene::_levelIdx)); }

// The endless tier in _sceneIdx, kept inside the tables.
int endlessTier() { return std::min(static_cast<int>(GameScene::_sceneIdx), ENDLESS_TIER_COUNT - 1); }

// The first n endless kinds of the tier; an empty or short list is logged and cut to what exists.
int endlessKindCount() {
    const int tier = endlessTier();
    const int n = std::min(EndlessMonsters.counts[static_cast<std::size_t>(tier)],
                           static_cast<int>(EndlessMonsters.types.size()));
    return std::max(n, 0);
}

}  // namespace

std::vector<int> GameScene::initRoundData(int scene, int level) {
    if (scene < 0 || scene >= CAMPAIGN_SCENE_COUNT || level < 0 || level >= LEVELS_PER_SCENE) {
        const int s = std::clamp(scene, 0, CAMPAIGN_SCENE_COUNT - 1);
        const int l = std::clamp(level, 0, LEVELS_PER_SCENE - 1);
        engine::log("waves: there is no campaign level %d-%d; playing %d-%d", scene + 1, level + 1, s + 1, l + 1);
        scene = s;
        level = l;
    }
    const int row = levelRow(scene, level);
    const LEVEL_WAVE_INFO& waves = levelWaveInfo[static_cast<std::size_t>(row)];
    std::vector<MONSTER_TYPE> kinds = LevelInfos[static_cast<std::size_t>(row)];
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
        std::erase_if(kinds, isDragon);
    }

    std::vector<int> counts;
    for (int w = 0; w < waves.waveCount; ++w) {
        const int n = std::max(inclusiveDraw(waves.minMonsters, waves.maxMonsters), 1);
        counts.push_back(n);
        for (int i = 0; i < n; ++i) {
            waveSequence.push_back(kinds[static_cast<std::size_t>(engine::Random::below(static_cast<int>(kinds.size())))]);
        }
    }

    const auto& range = dragonRange[static_cast<std::size_t>(scene)];
    const int lo = level == BOSS_LEVEL ? range[2] : range[0];
    const int hi = level == BOSS_LEVEL ? range[3] : range[1];
    std::vector<int> positions(waveSequence.size());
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
            waveSequence[static_cast<std::size_t>(*at)] = dragon;
            positions.erase(at);
        }
    }
    return counts;
}

std::vector<int> GameScene::initTeachRoundData() {
    std::vector<int> counts(TEACH_WAVE_COUNTS.begin(), TEACH_WAVE_COUNTS.end());
    for (std::size_t w = 0; w < counts.size(); ++w) {
        if (w < TEACH_SINGLE_WAVES) {
            waveSequence.push_back(teachMonsters[w]);
            continue;
        }
        for (int i = 0; i < counts[w]; ++i) {
            waveSequence.push_back(teachMonsters[static_cast<std::size_t>(i % TEACH_MONSTER_TYPES)]);
        }
    }
    return counts;
}

bool GameScene::addNewWaveMonsters(float) { return startNewWaveMonsters(true); }

bool GameScene::startNewWaveMonsters(bool refreshProgress) {
    const int waves = static_cast<int>(waveCounts.size());
    if (waveIndex >= waves - 1) return false;
    waveIndex += 1;
    genOneWaveMonsters(waveCounts[static_cast<std::size_t>(waveIndex)], NEW_WAVE_FROM_SEQUENCE);

    if (mode == GAME_MODE_NORMAL) {
        if (std::find(bonusWaves.begin(), bonusWaves.end(), waveIndex) != bonusWaves.end()) {
            const float delay = BONUS_MIN_DELAY + static_cast<float>(engine::Random::below(BONUS_DELAY_SPAN + 1));
            if (_sceneIdx == BONUS_SHAKE_SCENE) {
                scheduleOnce([this](float dt) { bgShake(dt); }, delay - BONUS_SHAKE_LEAD, BG_SHAKE_TIMER_KEY);
            }
            scheduleOnce([this](float dt) { genBonusMonster(dt); }, delay, BONUS_MONSTER_TIMER_KEY);
        }
    } else if (mode == GAME_MODE_TEACH && waveIndex < waves - 1) {
        // Each wave's tip keeps its own timer: a wave cleared within the delay neither drops its tip nor
        // hands it to the next wave.
        const int wave = waveIndex;
        scheduleOnce([this, wave](float) { showTeachLevelTips(wave); }, TEACH_TIPS_DELAY,
                     TEACH_TIPS_TIMER_KEY + std::to_string(wave));
    }

    if (refreshProgress) updateProgress(0);

    if (mode == GAME_MODE_NORMAL && _levelIdx == BOSS_LEVEL && waveIndex == waves - 1 && _sceneIdx < SCENE_WITHOUT_BOSS) {
        const MONSTER_TYPE boss = BOSS_ARRAY[_sceneIdx];
        const float delay = BOSS_ARRIVAL_SPAN * static_cast<float>(engine::Random::real());
        engine::log("waves: boss %d comes in %.2f s; reinforcements every %.0f s", boss, delay,
                    BOSS_REINFORCEMENT_SECONDS);
        initOneMonster2Scene(boss, delay, BOSS_Y);
        schedule([this](float dt) { genOneWaveMonsters4Boss(dt); }, BOSS_REINFORCEMENT_SECONDS,
                 BOSS_REINFORCEMENT_TIMER_KEY);
    }
    return true;
}

void GameScene::genOneWaveMonsters(int count, NEW_WAVE_TYPE how) {
    if (count < 1) {
        engine::log("waves: a wave of %d monsters brings none", count);
        return;
    }
    EndlessDraw draw = EndlessDraw::Mixed;
    int endlessKinds = 0;
    if (how == NEW_WAVE_ENDLESS) {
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
        if ((draw == EndlessDraw::FlyingOnly && !anyFlying) || (draw == EndlessDraw::GroundOnly && !anyGround)) {
            engine::log("waves: endless tier %d has no kind for a %s wave; a mixed one comes", endlessTier(),
                        drawName(draw));
            draw = EndlessDraw::Mixed;
        }
    }

    const int start = getCurWaveStartIndex();
    std::string plan;
    int monsters = 0;
    int sum = 0;
    int g = 0;
    do {
        int k = count - 1 - sum;
        if (k > MAX_GROUP_SPAN) k = SPLIT_GROUP_MIN_SPAN + engine::Random::below(MAX_GROUP_SPAN - SPLIT_GROUP_MIN_SPAN + 1);
        const std::vector<int> lanes = getMonsterYArray(k);
        if (g > 0) plan += " |";
        for (int i = 0; i <= k; ++i) {
            MONSTER_TYPE kind = MONSTER_BEE;
            if (how == NEW_WAVE_FROM_SEQUENCE) {
                const int at = start + sum + i;
                if (at < 0 || at >= static_cast<int>(waveSequence.size())) {
                    engine::log("waves: wave %d asks for entry %d of a sequence of %zu; that monster is left out",
                                waveIndex + 1, at, waveSequence.size());
                    continue;
                }
                kind = waveSequence[static_cast<std::size_t>(at)];
            } else if (how == NEW_WAVE_LEVEL_RANDOM) {
                const int row = currentRow();
                kind = Monster::getLevelMonsterType(static_cast<unsigned>(row),
                                                    static_cast<unsigned>(engine::Random::below(Monster::getLevelMonsterTypeCounts(static_cast<unsigned>(row)))));
            } else {
                do {
                    kind = EndlessMonsters.types[static_cast<std::size_t>(engine::Random::below(endlessKinds))];
                } while ((draw == EndlessDraw::FlyingOnly && !isFlyingKind(kind)) ||
                         (draw == EndlessDraw::GroundOnly && isFlyingKind(kind)));
            }
            const float delay = (static_cast<float>(g) + static_cast<float>(engine::Random::real())) * GROUP_SPACING_SECONDS;
            const int lane = lanes[static_cast<std::size_t>(i)];
            initOneMonster2Scene(kind, delay, lane);
            plan += " " + std::to_string(kind) + "/" + std::to_string(lane);
            ++monsters;
        }
        g += 1;
        sum += k;
    } while (sum < count - 1);

    if (how == NEW_WAVE_FROM_SEQUENCE) {
        engine::log("waves: wave %d of %zu starts: monsters %d, groups %d (kind/lane):%s", waveIndex + 1,
                    waveCounts.size(), monsters, g, plan.c_str());
    } else if (how == NEW_WAVE_LEVEL_RANDOM) {
        engine::log("waves: boss reinforcements in wave %d: monsters %d, groups %d (kind/lane):%s", waveIndex + 1,
                    monsters, g, plan.c_str());
    } else {
        // The first endless wave comes while the battle is still being built, before its start time is set.
        const long elapsed = startTime > 0 ? static_cast<long>(engine::Clock::instance().unixTime()) - startTime : 0;
        engine::log("waves: endless wave at %ld s (tier %d, %s): monsters %d, groups %d (kind/lane):%s", elapsed,
                    endlessTier(), drawName(draw), monsters, g, plan.c_str());
    }
}

void GameScene::genOneWaveMonsters4Boss(float) {
    const LEVEL_WAVE_INFO& waves = levelWaveInfo[static_cast<std::size_t>(std::clamp(currentRow(), 0, CAMPAIGN_LEVEL_COUNT - 1))];
    genOneWaveMonsters(inclusiveDraw(waves.minMonsters, waves.maxMonsters), NEW_WAVE_LEVEL_RANDOM);
}

void GameScene::genOneWaveMonsters4Endless(float) {
    const auto& size = endlessWaveNum[static_cast<std::size_t>(endlessTier())];
    genOneWaveMonsters(inclusiveDraw(size[0], size[1]), NEW_WAVE_ENDLESS);
}

namespace {

// A monster that comes later: the level waits for it before it can be won.
void runPendingSpawn(GameScene& layer, float delay, std::function<void()> spawn) {
    auto* pending = engine::SequenceAction::create({
        engine::DelayAction::create(delay),
        engine::CallAction::create(std::move(spawn)),
    });
    pending->setTag(PENDING_SPAWN_ACTION_TAG);
    layer.runAction(pending);
}

// A spawn that could not be made may have been the last thing an empty field waited for; its action
// still runs now, so the field is looked at again a frame later.
void recheckFieldWithoutSpawn(GameScene& layer) {
    layer.scheduleOnce([&layer](float) { if (layer.liveMonsters.empty()) layer.fieldClearedHandler(); }, 0,
                       CLEARED_FIELD_RECHECK_KEY);
}

}  // namespace

void GameScene::initOneMonster2Scene(MONSTER_TYPE type, float delay, int y) {
    runPendingSpawn(*this, delay, [this, type, y] { addOneMonster2Scene(type, y); });
}

void GameScene::addOneMonster2Scene(MONSTER_TYPE type, int y) {
    Monster* monster = Monster::create(this, type, y);
    if (!monster) {
        recheckFieldWithoutSpawn(*this);
        return;
    }
    addChild(monster);
    monster->enter();
    liveMonsters.emplace_back(monster);
    engine::log("waves: spawn kind %d at (%.0f, %.0f), drawing order %d, wave %d", type, monster->getPosition().x,
                monster->getPosition().y, monster->drawingOrder(), waveIndex + 1);
}

void GameScene::summonMonsters(MONSTER_TYPE boss, engine::Vec2 at, bool bossDied) {
    const MONSTER_TYPE minion = minionOfBoss(boss);
    if (minion < 0) {
        engine::log("waves: kind %d is no boss and summons nothing", boss);
        return;
    }
    const int number = bossDied ? minionsOnDeath(boss) : SUMMON_MIN + engine::Random::below(SUMMON_SPAN + 1);
    const float width = AppState::_ScreenSize.width;
    std::string plan;
    for (int i = 0; i < number; ++i) {
        const float delay = 1.5f + 2 * static_cast<float>(engine::Random::real());
        const int y = SUMMONED_MONSTER_Y_ARRAY[static_cast<std::size_t>(i) % SUMMONED_MONSTER_Y_ARRAY.size()];
        const int sign = (engine::Random::draw() & 1) == 0 ? 1 : -1;
        const int distance = bossDied ? 50 + engine::Random::below(551) : 100 + engine::Random::below(301);
        int x = static_cast<int>(at.x + static_cast<float>(sign * distance));
        if (x < MONSTER_MIN_X) {
            x = 280 + engine::Random::below(100);
        } else if (static_cast<float>(x) > width) {
            x = static_cast<int>(width - 50 - static_cast<float>(engine::Random::below(100)));
        }
        const engine::Vec2 point{static_cast<float>(x), static_cast<float>(y)};
        runPendingSpawn(*this, delay, [this, minion, point] { addSummonMonster2Scene(minion, point); });
        plan += " " + std::to_string(x) + "/" + std::to_string(y);
    }
    engine::log("waves: boss %d at x %.0f %s %d of kind %d (x/lane):%s", boss, at.x,
                bossDied ? "dies and releases" : "summons", number, minion, plan.c_str());
}

void GameScene::addSummonMonster2Scene(MONSTER_TYPE type, engine::Vec2 at) {
    Monster* monster = Monster::create(this, type, static_cast<int>(at.x), static_cast<int>(at.y));
    if (!monster) {
        recheckFieldWithoutSpawn(*this);
        return;
    }
    addChild(monster);
    monster->summonMonsterEnter();
    liveMonsters.emplace_back(monster);
    engine::log("waves: summoned kind %d rises at (%.0f, %.0f)", type, at.x, at.y);
}

void GameScene::addOneBoss4Endless(long startSeconds) {
    const MONSTER_TYPE boss = BOSS_ARRAY[static_cast<std::size_t>(engine::Random::below(endlessTier() + 1))];
    addOneMonster2Scene(boss, BOSS_Y);
    if (endlessBossInterval > ENDLESS_BOSS_MIN_INTERVAL) endlessBossInterval -= 1;
    engine::log("waves: endless boss %d; the next in %.0f s", boss, endlessBossInterval);
    scheduleOnce([this, startSeconds](float) { addOneBoss4Endless(startSeconds); }, endlessBossInterval,
                 ENDLESS_BOSS_TIMER_KEY);
}

int GameScene::getCurEndlessLevel() { return vk::unlockedEndlessTier(); }

int GameScene::getCurWaveStartIndex() const {
    int start = 0;
    for (int w = 0; w < waveIndex && w < static_cast<int>(waveCounts.size()); ++w) {
        start += waveCounts[static_cast<std::size_t>(w)];
    }
    return start;
}

std::vector<int> GameScene::getMonsterYArray(int k) {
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

void GameScene::bossDieHandler() { unschedule(BOSS_REINFORCEMENT_TIMER_KEY); }

void GameScene::initBonusMonster() {
    if (bonusMonsterLimit <= 0) return;
    bonusMonsterKind = _sceneIdx == 0 ? 0 : _sceneIdx == 1 ? 1 : 2;
}

void GameScene::genBonusMonster(float) {
    if (bonusMonstersSpawned >= bonusMonsterLimit) return;
    bonusMonstersSpawned += 1;
    engine::log("waves: bonus monster %d of %d (kind %d) is due in wave %d", bonusMonstersSpawned,
                bonusMonsterLimit, bonusMonsterKind, waveIndex + 1);
    if (BonusMonster* monster = BonusMonster::create(this, static_cast<BM_TYPE>(bonusMonsterKind))) {
        addChild(monster);
        bonusMonsters.emplace_back(monster);
    }
}

void GameScene::eraseBonusMonster(BonusMonster* monster) {
    std::erase_if(bonusMonsters, [monster](const engine::WeakRef<BonusMonster>& m) { return m.refersTo(monster); });
}

void GameScene::genBonusRock() {}
