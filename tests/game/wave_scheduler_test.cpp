// The wave scheduler on a fake field: the drawn waves of a level and of the tutorial, a level's waves in
// order and a wave played again, the split of a wave into groups on their lanes, a boss level's boss and
// reinforcements, a boss's minions, the endless groups and bosses over time, and the bonus monster's
// waves.
#include <gtest/gtest.h>

#include "game/battle/battle_constants.h"
#include "game/battle/wave_scheduler.h"
#include "game/common/app_state.h"
#include "game/economy/profile.h"
#include "game/equipment/drop_rate_table.h"
#include "game/monsters/level_table.h"
#include "game/monsters/monster_constants.h"
#include "tests/game/monster_test_tables.h"
#include "tests/support/engine_fixture.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

// What the scheduler asked of the field, and timers on a clock the test moves.
class FakeField final : public vk::WaveField {
public:
    struct Queued {
        MONSTER_TYPE kind;
        float delay;
        engine::Vec2 at;   // y only for a monster on a lane
        bool minion;
        int wave;          // the scheduler's wave when it was queued
    };

    GAME_MODE mode = GAME_MODE_NORMAL;
    unsigned scene = 0;
    unsigned level = 0;
    const vk::WaveScheduler* waves = nullptr;
    std::vector<Queued> queued;
    std::vector<MONSTER_TYPE> put;
    std::vector<BM_TYPE> bonus;
    std::vector<double> bonusTimes;
    std::vector<double> shakeTimes;
    std::vector<int> tips;
    int progressShown = 0;
    double now = 0;

    GAME_MODE runMode() const override { return mode; }
    unsigned sceneIndex() const override { return scene; }
    unsigned levelIndex() const override { return level; }
    std::int64_t runStartSeconds() const override { return 0; }
    void queueMonster(MONSTER_TYPE kind, float delay, int y) override {
        queued.push_back({kind, delay, {0, static_cast<float>(y)}, false, waves->waveIndex()});
    }
    void queueMinion(MONSTER_TYPE kind, float delay, engine::Vec2 at) override {
        queued.push_back({kind, delay, at, true, waves->waveIndex()});
    }
    void putMonster(MONSTER_TYPE kind, int) override { put.push_back(kind); }
    bool monstersQueued() const override { return !queued.empty(); }
    BonusMonster* putBonusMonster(BM_TYPE kind) override {
        bonus.push_back(kind);
        bonusTimes.push_back(now);
        return nullptr;
    }
    void after(float delay, std::function<void()> fn, const std::string& key) override {
        cancel(key);
        timers_.push_back({key, now + delay, 0, std::move(fn)});
    }
    void every(float interval, std::function<void()> fn, const std::string& key) override {
        cancel(key);
        timers_.push_back({key, now + interval, interval, std::move(fn)});
    }
    void cancel(const std::string& key) override {
        std::erase_if(timers_, [&key](const Timer& t) { return t.key == key; });
    }
    void refreshProgress() override { ++progressShown; }
    void shakeBackground() override { shakeTimes.push_back(now); }
    void showWaveTip(int wave) override { tips.push_back(wave); }

    bool hasTimer(const std::string& key) const {
        return std::any_of(timers_.begin(), timers_.end(), [&key](const Timer& t) { return t.key == key; });
    }

    // Fires every timer due within the next `seconds`, in the order they fall due.
    void advance(double seconds) {
        const double end = now + seconds;
        for (;;) {
            auto next = std::min_element(timers_.begin(), timers_.end(),
                                         [](const Timer& a, const Timer& b) { return a.due < b.due; });
            if (next == timers_.end() || next->due > end) break;
            now = next->due;
            const std::function<void()> fn = next->fn;
            if (next->interval > 0) {
                next->due += next->interval;
            } else {
                timers_.erase(next);
            }
            fn();
        }
        now = end;
    }

private:
    struct Timer {
        std::string key;
        double due;
        float interval;
        std::function<void()> fn;
    };
    std::vector<Timer> timers_;
};

class WaveSchedulerTest : public vktest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        vktest::reloadMonsterTables();
        savedScreen = AppState::_ScreenSize;
        AppState::_ScreenSize = {1024, 768};
        savedBonusCount = BONUS_MONSTER_CNT;
    }
    void TearDown() override {
        AppState::_ScreenSize = savedScreen;
        BONUS_MONSTER_CNT = savedBonusCount;
        EngineFixture::TearDown();
    }

    // A scheduler for a run of the mode at scene-level, reset and with its waves drawn, as a battle's start
    // leaves it before the first wave.
    vk::WaveScheduler& prepare(GAME_MODE mode, unsigned scene, unsigned level) {
        field = FakeField{};
        field.mode = mode;
        field.scene = scene;
        field.level = level;
        waves.emplace(field);
        field.waves = &*waves;
        waves->reset();
        waves->drawWaves();
        return *waves;
    }

    std::vector<std::string> linesWith(const std::string& fragment) const {
        std::vector<std::string> found;
        for (const std::string& line : log.lines()) {
            if (line.find(fragment) != std::string::npos) found.push_back(line);
        }
        return found;
    }

    // The lanes of each group in a wave's log line: groups are split by '|', entries are kind/lane.
    static std::vector<std::vector<int>> groupLanes(const std::string& waveLine) {
        std::vector<std::vector<int>> groups(1);
        for (std::size_t i = waveLine.find("(kind/lane):") + 12; i < waveLine.size(); ++i) {
            if (waveLine[i] == '|') groups.emplace_back();
            if (waveLine[i] == '/') groups.back().push_back(std::stoi(waveLine.substr(i + 1)));
        }
        return groups;
    }

    std::vector<MONSTER_TYPE> queuedKinds(std::size_t from = 0) const {
        std::vector<MONSTER_TYPE> kinds;
        for (std::size_t i = from; i < field.queued.size(); ++i) kinds.push_back(field.queued[i].kind);
        return kinds;
    }

    FakeField field;
    std::optional<vk::WaveScheduler> waves;
    engine::Size savedScreen;
    int savedBonusCount = 0;
};

TEST_F(WaveSchedulerTest, CampaignWavesDrawTheLevelsKindsWithinItsBoundsAndPlaceDragons) {
    const vk::WaveScheduler& w = prepare(GAME_MODE_NORMAL, 2, 2);   // 3-3: 8 waves of 9 to 14, fire dragons
    const LEVEL_WAVE_INFO& info = levelWaveInfo[12];
    ASSERT_EQ(w.waveCount(), info.waveCount);
    int total = 0;
    for (int n : w.waveCounts()) {
        EXPECT_GE(n, info.minMonsters);
        EXPECT_LE(n, info.maxMonsters);
        total += n;
    }
    ASSERT_EQ(static_cast<int>(w.waveSequence().size()), total);
    const std::set<MONSTER_TYPE> allowed(LevelInfos[12].begin(), LevelInfos[12].end());
    for (MONSTER_TYPE kind : w.waveSequence()) EXPECT_TRUE(allowed.count(kind)) << kind;
    const int fire = static_cast<int>(std::count(w.waveSequence().begin(), w.waveSequence().end(), MONSTER_FIRE_DRAGON));
    EXPECT_GE(fire, dragonRange[2][0]);
    EXPECT_LE(fire, dragonRange[2][1]);
    EXPECT_EQ(w.waveIndex(), -1);
    EXPECT_TRUE(field.queued.empty());
}

TEST_F(WaveSchedulerTest, ALevelOfOnlyOneDragonKindPlacesNoExtraDragons) {
    const std::vector<MONSTER_TYPE> saved = LevelInfos[17];
    LevelInfos[17] = {MONSTER_ICE_DRAGON};
    const vk::WaveScheduler& w = prepare(GAME_MODE_NORMAL, 3, 2);
    LevelInfos[17] = saved;
    ASSERT_FALSE(w.waveSequence().empty());
    for (MONSTER_TYPE kind : w.waveSequence()) EXPECT_EQ(kind, MONSTER_ICE_DRAGON);
    EXPECT_EQ(w.waveCount(), levelWaveInfo[17].waveCount);
}

TEST_F(WaveSchedulerTest, ABossLevelOfScene2PlacesFourToSixFireDragons) {
    const std::vector<MONSTER_TYPE> saved = LevelInfos[14];
    LevelInfos[14] = {MONSTER_BEE, MONSTER_FIRE_DRAGON, MONSTER_WOLF};
    for (int run = 0; run < 20; ++run) {
        const auto& seq = prepare(GAME_MODE_NORMAL, 2, 4).waveSequence();
        const int fire = static_cast<int>(std::count(seq.begin(), seq.end(), MONSTER_FIRE_DRAGON));
        EXPECT_GE(fire, 4);
        EXPECT_LE(fire, 6);
        for (MONSTER_TYPE kind : seq) EXPECT_TRUE(kind == MONSTER_BEE || kind == MONSTER_WOLF || kind == MONSTER_FIRE_DRAGON);
    }
    LevelInfos[14] = saved;
}

TEST_F(WaveSchedulerTest, TheTutorialHasFiveWavesOfItsTwoKindsAndATipForEachButTheLast) {
    vk::WaveScheduler& w = prepare(GAME_MODE_TEACH, 0, 0);
    EXPECT_EQ(w.waveCounts(), (std::vector<int>{1, 1, 10, 20, 30}));
    const auto& seq = w.waveSequence();
    ASSERT_EQ(seq.size(), 62u);
    EXPECT_EQ(seq[0], MONSTER_BEE);
    EXPECT_EQ(seq[1], MONSTER_TEACH_WOLF);
    for (std::size_t start : {2u, 12u, 32u}) {
        EXPECT_EQ(seq[start], MONSTER_BEE);
        EXPECT_EQ(seq[start + 1], MONSTER_TEACH_WOLF);
        EXPECT_EQ(seq[start + 2], MONSTER_BEE);
    }
    EXPECT_TRUE(w.bonusWaves().empty());

    // Each tip 4 s after its wave began, even when the next wave has begun meanwhile.
    w.start();
    while (w.startNextWave(true)) {}
    field.advance(3.9);
    EXPECT_TRUE(field.tips.empty());
    field.advance(0.2);
    EXPECT_EQ(field.tips, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(field.bonus.empty());
}

// The level's waves come one after the other, each with the next stretch of the drawn sequence, until none
// is left; a continue plays the current one again with the same kinds.
TEST_F(WaveSchedulerTest, ALevelsWavesComeInOrderFromTheDrawnSequence) {
    const vktest::OneGroupWavesInTheFirstLevel oneGroupWaves;
    vk::WaveScheduler& w = prepare(GAME_MODE_NORMAL, 0, 0);
    ASSERT_EQ(w.waveCount(), 3);
    w.start();
    for (int wave = 0; wave < 3; ++wave) {
        SCOPED_TRACE(testing::Message() << "wave " << wave);
        if (wave > 0) {
            ASSERT_TRUE(w.startNextWave(true));
        }
        EXPECT_EQ(w.waveIndex(), wave);
        EXPECT_EQ(field.progressShown, wave + 1);
        const int start = w.waveStartIndex();
        const int n = w.waveCounts()[static_cast<std::size_t>(wave)];
        const std::vector<MONSTER_TYPE> expected(w.waveSequence().begin() + start, w.waveSequence().begin() + start + n);
        const std::size_t from = field.queued.size() - static_cast<std::size_t>(n);
        EXPECT_EQ(queuedKinds(from), expected);
        for (std::size_t i = from; i < field.queued.size(); ++i) {
            EXPECT_FALSE(field.queued[i].minion);
            EXPECT_LT(field.queued[i].delay, 6.0f);   // one group: all within six seconds
        }
    }
    EXPECT_EQ(field.queued.size(), w.waveSequence().size());
    EXPECT_FALSE(w.startNextWave(true));
    EXPECT_EQ(w.waveIndex(), 2);

    const std::size_t before = field.queued.size();
    w.restartWave();
    EXPECT_EQ(w.waveIndex(), 2);
    EXPECT_EQ(field.progressShown, 3);   // the continue's wave leaves the bar as it is
    EXPECT_EQ(queuedKinds(before), std::vector<MONSTER_TYPE>(w.waveSequence().end() - w.waveCounts()[2], w.waveSequence().end()));
}

// A wave of up to 5 entries comes as one group on that many lanes; a longer one in groups of 3 to 5 that
// share their border entries, so G groups bring count + G - 1 monsters, group g within 6g .. 6g + 6 s.
TEST_F(WaveSchedulerTest, AWaveIsSplitIntoGroupsOnTheirLanes) {
    vk::WaveScheduler& w = prepare(GAME_MODE_NORMAL, 0, 0);
    const std::vector<std::vector<int>> lanesOfSize = {
        {110}, {130, 90}, {150, 110, 70}, {150, 130, 110, 90}, {150, 130, 110, 90, 70}};
    const std::set<MONSTER_TYPE> levelKinds(LevelInfos[0].begin(), LevelInfos[0].end());
    for (int count : {1, 2, 3, 5, 6, 10, 17}) {
        SCOPED_TRACE(testing::Message() << count << " entries");
        log.clear();
        field.queued.clear();
        w.genOneWaveMonsters(count, vk::NEW_WAVE_LEVEL_RANDOM);
        const auto lines = linesWith("boss reinforcements");
        ASSERT_EQ(lines.size(), 1u);
        const auto groups = groupLanes(lines[0]);
        std::size_t at = 0;
        for (std::size_t g = 0; g < groups.size(); ++g) {
            const auto& lanes = groups[g];
            ASSERT_GE(lanes.size(), 1u);
            ASSERT_LE(lanes.size(), 5u);
            EXPECT_EQ(lanes, lanesOfSize[lanes.size() - 1]);
            for (int lane : lanes) {
                ASSERT_LT(at, field.queued.size());
                const FakeField::Queued& q = field.queued[at++];
                EXPECT_EQ(q.at.y, static_cast<float>(lane));
                EXPECT_GE(q.delay, 6.0f * static_cast<float>(g));
                EXPECT_LT(q.delay, 6.0f * static_cast<float>(g + 1));
                EXPECT_TRUE(levelKinds.count(q.kind)) << q.kind;
            }
        }
        const int g = static_cast<int>(groups.size());
        EXPECT_EQ(static_cast<int>(field.queued.size()), count + g - 1);
        EXPECT_EQ(at, field.queued.size());
        EXPECT_EQ(g == 1, count <= 5);
        EXPECT_TRUE(count != 10 || g >= 3) << g;
    }
    log.clear();
    w.genOneWaveMonsters(0, vk::NEW_WAVE_LEVEL_RANDOM);
    EXPECT_TRUE(log.contains("brings none"));
}

struct BossLevelCase {
    unsigned scene;
    MONSTER_TYPE boss;   // MONSTER_TYPE(-1): the level has none
};

// Only the last wave of a boss level brings the boss, within 6 s on its lane, and from then on
// reinforcements of the level's kinds every 35 s until the boss dies; the last chapter has no boss.
TEST_F(WaveSchedulerTest, ABossLevelsLastWaveBringsItsBossAndReinforcementsUntilItDies) {
    const BossLevelCase cases[] = {{0, MONSTER_DRYAD_BOSS}, {1, BOSS_ARRAY[1]}, {3, static_cast<MONSTER_TYPE>(-1)}};
    for (const BossLevelCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "chapter " << c.scene + 1);
        vk::WaveScheduler& w = prepare(GAME_MODE_NORMAL, c.scene, 4);
        w.start();
        while (w.waveIndex() < w.waveCount() - 1) {
            for (const FakeField::Queued& q : field.queued) {
                EXPECT_TRUE(std::find(BOSS_ARRAY.begin(), BOSS_ARRAY.end(), q.kind) == BOSS_ARRAY.end()) << q.kind;
            }
            field.queued.clear();
            ASSERT_TRUE(w.startNextWave(true));
        }
        const auto bosses = std::count_if(field.queued.begin(), field.queued.end(),
                                          [&](const FakeField::Queued& q) { return q.kind == c.boss; });
        if (c.boss < 0) {
            EXPECT_EQ(bosses, 0);
            EXPECT_FALSE(field.hasTimer(vk::BOSS_REINFORCEMENT_TIMER_KEY));
            continue;
        }
        ASSERT_EQ(bosses, 1);
        const FakeField::Queued& boss = *std::find_if(field.queued.begin(), field.queued.end(),
                                                      [&](const FakeField::Queued& q) { return q.kind == c.boss; });
        EXPECT_EQ(boss.at.y, static_cast<float>(BOSS_Y));
        EXPECT_LT(boss.delay, 6.0f);

        const auto& kinds = LevelInfos[static_cast<std::size_t>(levelRow(static_cast<int>(c.scene), 4))];
        const std::set<MONSTER_TYPE> levelKinds(kinds.begin(), kinds.end());
        field.queued.clear();
        field.advance(34.9);
        EXPECT_TRUE(field.queued.empty());
        field.advance(0.2);
        ASSERT_FALSE(field.queued.empty());
        for (MONSTER_TYPE kind : queuedKinds()) EXPECT_TRUE(levelKinds.count(kind)) << kind;
        field.advance(35);
        EXPECT_EQ(linesWith("boss reinforcements").size(), 2u);

        w.bossDied();
        field.advance(70);
        EXPECT_EQ(linesWith("boss reinforcements").size(), 2u);
        log.clear();
    }
}

TEST_F(WaveSchedulerTest, ABossSummonsThreeToFiveMinionsAndReleasesItsOwnNumberAsItDies) {
    vk::WaveScheduler& w = prepare(GAME_MODE_NORMAL, 0, 0);
    w.summonMonsters(MONSTER_ZOMBIE_BOSS, {300, 110}, true);
    ASSERT_EQ(field.queued.size(), 12u);
    std::multiset<float> lanes;
    for (const FakeField::Queued& minion : field.queued) {
        EXPECT_TRUE(minion.minion);
        EXPECT_EQ(minion.kind, MONSTER_ZOMBIE_MINION);
        EXPECT_GE(minion.delay, 1.5f);
        EXPECT_LE(minion.delay, 3.5f);
        EXPECT_TRUE((minion.at.x >= 280 && minion.at.x <= 379) || (minion.at.x >= 350 && minion.at.x <= 900)) << minion.at.x;
        lanes.insert(minion.at.y);
    }
    // The lanes are taken in turn: 110, 150, 70, 130, 90, 110, ...
    EXPECT_EQ(lanes, (std::multiset<float>{110, 110, 110, 150, 150, 150, 70, 70, 130, 130, 90, 90}));

    // A living boss: 3 to 5, 100 to 400 away, kept inside the screen.
    for (int round = 0; round < 10; ++round) {
        field.queued.clear();
        w.summonMonsters(MONSTER_DRYAD_BOSS, {900, 110}, false);
        EXPECT_GE(field.queued.size(), 3u);
        EXPECT_LE(field.queued.size(), 5u);
        for (const FakeField::Queued& minion : field.queued) {
            EXPECT_EQ(minion.kind, MONSTER_DRYAD_MINION);
            const float x = minion.at.x;
            EXPECT_TRUE((x >= 500 && x <= 800) || (x >= 875 && x <= 974) || (x >= 1000 && x <= 1024)) << x;
        }
    }

    field.queued.clear();
    w.summonMonsters(MONSTER_ZOMBIE_A, {300, 110}, true);
    EXPECT_TRUE(field.queued.empty());
    EXPECT_TRUE(log.contains("is no boss"));
}

struct TierCase {
    int chapter;
    int level;
    int tier;
};

TEST_F(WaveSchedulerTest, TheFurthestLevelGivesTheEndlessTier) {
    const TierCase cases[] = {{1, 5, -1}, {2, 1, 0}, {3, 4, 1}, {3, 5, 2}, {4, 1, 2}};
    for (const TierCase& c : cases) {
        vk::profile::setFurthestLevel({c.chapter, c.level});
        EXPECT_EQ(vk::WaveScheduler::getCurEndlessLevel(), c.tier) << c.chapter << "-" << c.level;
    }
}

// An endless run: a group at once and one every 20 s of the tier's kinds and sizes, a boss of the tiers
// so far after 60 s, each next boss a second sooner.
TEST_F(WaveSchedulerTest, EndlessTiersBringGroupsEveryTwentySecondsAndBossesSoonerEachTime) {
    for (unsigned tier = 0; tier < 3; ++tier) {
        SCOPED_TRACE(testing::Message() << "tier " << tier);
        log.clear();
        vk::WaveScheduler& w = prepare(GAME_MODE_ENDLESS, tier, 0);
        EXPECT_EQ(w.waveCount(), 0);
        const auto first = EndlessMonsters.types.begin();
        const std::set<MONSTER_TYPE> allowed(first, first + EndlessMonsters.counts[tier]);
        const std::set<MONSTER_TYPE> bosses(BOSS_ARRAY.begin(), BOSS_ARRAY.begin() + tier + 1);

        w.start();
        EXPECT_EQ(linesWith("endless wave").size(), 1u);
        field.advance(19.9);
        EXPECT_EQ(linesWith("endless wave").size(), 1u);
        field.advance(0.2);
        EXPECT_EQ(linesWith("endless wave").size(), 2u);
        field.advance(40);     // waves at 40 and 60 s, the first boss at 60 s
        EXPECT_EQ(linesWith("endless wave").size(), 4u);
        ASSERT_EQ(field.put.size(), 1u);
        field.advance(58.8);
        EXPECT_EQ(field.put.size(), 1u);
        field.advance(0.2);    // the next boss 59 s later
        ASSERT_EQ(field.put.size(), 2u);
        EXPECT_EQ(w.endlessBossInterval(), 58);
        for (MONSTER_TYPE boss : field.put) EXPECT_TRUE(bosses.count(boss)) << boss;

        const int lo = endlessWaveNum[tier][0];
        const int hi = endlessWaveNum[tier][1];
        for (const std::string& line : linesWith("endless wave")) {
            const auto groups = groupLanes(line);
            int monsters = 0;
            for (const auto& g : groups) monsters += static_cast<int>(g.size());
            const int entries = monsters - static_cast<int>(groups.size()) + 1;
            EXPECT_GE(entries, lo) << line;
            EXPECT_LE(entries, hi) << line;
        }
        for (MONSTER_TYPE kind : queuedKinds()) EXPECT_TRUE(allowed.count(kind)) << kind;
    }
}

struct BonusCase {
    unsigned scene;
    BM_TYPE kind;
    bool shakes;   // the ground shakes 2 s before it comes
};

// The bonus monsters come in waves drawn at the start, as many as the drop table allows, one per drawn
// wave 5 to 10 s after it began, of the chapter's kind.
TEST_F(WaveSchedulerTest, TheBonusMonsterComesInItsDrawnWaves) {
    const BonusCase cases[] = {{0, BM_SPIDER, false}, {1, BM_ROCK, true}, {2, BM_BOX, false}};
    for (const BonusCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "chapter " << c.scene + 1);
        BONUS_MONSTER_CNT = 2;
        vk::WaveScheduler& w = prepare(GAME_MODE_NORMAL, c.scene, 2);
        ASSERT_GT(w.waveCount(), 2);
        EXPECT_EQ(w.bonusMonsterLimit(), 2);
        const std::set<int> drawn(w.bonusWaves().begin(), w.bonusWaves().end());
        ASSERT_EQ(drawn.size(), 2u);
        for (int wave : drawn) {
            EXPECT_GE(wave, 0);
            EXPECT_LT(wave, w.waveCount());
        }

        w.start();
        std::set<int> bonusIn;
        for (int wave = 0; wave < w.waveCount(); ++wave) {
            if (wave > 0) {
                ASSERT_TRUE(w.startNextWave(true));
            }
            const double began = field.now;
            const std::size_t before = field.bonus.size();
            field.advance(10.1);
            if (field.bonus.size() == before) continue;
            ASSERT_EQ(field.bonus.size(), before + 1);
            bonusIn.insert(wave);
            EXPECT_EQ(field.bonus.back(), c.kind);
            const double delay = field.bonusTimes.back() - began;
            EXPECT_GE(delay, 5 - 1e-6);
            EXPECT_LE(delay, 10 + 1e-6);
            if (c.shakes) {
                ASSERT_FALSE(field.shakeTimes.empty());
                EXPECT_NEAR(field.shakeTimes.back(), field.bonusTimes.back() - 2, 1e-6);
            }
        }
        EXPECT_EQ(bonusIn, drawn);
        EXPECT_EQ(field.shakeTimes.empty(), !c.shakes);
        EXPECT_EQ(w.bonusMonstersSpawned(), 2);
    }

    // More bonus monsters than waves: every wave brings one.
    BONUS_MONSTER_CNT = 99;
    const vk::WaveScheduler& all = prepare(GAME_MODE_NORMAL, 0, 0);
    std::vector<int> everyWave(static_cast<std::size_t>(all.waveCount()));
    for (int i = 0; i < all.waveCount(); ++i) everyWave[static_cast<std::size_t>(i)] = i;
    EXPECT_EQ(all.bonusWaves(), everyWave);
}

}  // namespace
