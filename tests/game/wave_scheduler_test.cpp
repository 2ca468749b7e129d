// Wave scheduling: the drawn wave data, the split of a wave into groups on their lanes, a campaign level
// played to its end, a boss level's boss, reinforcements and summons, the tutorial, the endless tiers,
// and the same log from the same seed.
#include <gtest/gtest.h>

#include "engine/base/random.h"
#include "engine/media/armature.h"
#include "engine/scene/director.h"
#include "game/battle/game_scene.h"
#include "game/economy/profile.h"
#include "game/monsters/monster.h"
#include "game/monsters/monster_constants.h"
#include "tests/game/battle_fixture.h"
#include "tests/game/monster_test_tables.h"

#include <algorithm>
#include <set>
#include <string>

namespace {

class WaveTest : public vktest::BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        vktest::reloadMonsterTables();
    }

    // The removal path of a dead monster: off the field and out of the list; the last one out tells the
    // battle the field is clear.
    void removeAllMonsters() {
        const std::vector<engine::RefPtr<Monster>> field = view().liveMonsters();
        for (const engine::RefPtr<Monster>& monster : field) {
            monster->disappear();
            if (battle->eraseLiveMonster(monster.get())) battle->fieldClearedHandler();
        }
    }

    // Off the field without the field-cleared hand-over, for tests that drive the waves themselves.
    void dropAllMonsters() {
        const std::vector<engine::RefPtr<Monster>> field = view().liveMonsters();
        for (const engine::RefPtr<Monster>& monster : field) {
            monster->disappear();
            battle->eraseLiveMonster(monster.get());
        }
    }

    std::vector<MONSTER_TYPE> liveKinds() const {
        std::vector<MONSTER_TYPE> kinds;
        for (const auto& monster : view().liveMonsters()) kinds.push_back(monster->type);
        return kinds;
    }

    int countKind(MONSTER_TYPE kind) const {
        const auto kinds = liveKinds();
        return static_cast<int>(std::count(kinds.begin(), kinds.end(), kind));
    }

    std::vector<std::string> linesWith(const std::string& fragment) const {
        std::vector<std::string> found;
        for (const std::string& line : log.lines()) {
            if (line.find(fragment) != std::string::npos) found.push_back(line);
        }
        return found;
    }

    // Groups of one wave: its monsters enter together on the lanes of their group's size.
    static std::vector<std::vector<int>> groupLanes(const std::string& waveLine) {
        std::vector<std::vector<int>> groups(1);
        std::size_t at = waveLine.find("(kind/lane):");
        for (std::size_t i = at + 12; i < waveLine.size();) {
            if (waveLine[i] == '|') {
                groups.emplace_back();
                ++i;
            } else if (waveLine[i] == '/') {
                groups.back().push_back(std::stoi(waveLine.substr(i + 1)));
                ++i;
            } else {
                ++i;
            }
        }
        return groups;
    }
};

TEST_F(WaveTest, CampaignWavesDrawTheLevelsKindsWithinItsBoundsAndPlaceDragons) {
    ASSERT_NE(startBattle(2, 2), nullptr);   // 3-3: kinds 1, 8, 16, 17, 19, 20, 22, 24; 8 waves of 9 to 14
    const LEVEL_WAVE_INFO& info = levelWaveInfo[12];
    ASSERT_EQ(static_cast<int>(view().waveCounts().size()), info.waveCount);
    int total = 0;
    for (int n : view().waveCounts()) {
        EXPECT_GE(n, info.minMonsters);
        EXPECT_LE(n, info.maxMonsters);
        total += n;
    }
    ASSERT_EQ(static_cast<int>(view().waveSequence().size()), total);
    const std::set<MONSTER_TYPE> allowed(LevelInfos[12].begin(), LevelInfos[12].end());
    for (MONSTER_TYPE kind : view().waveSequence()) EXPECT_TRUE(allowed.count(kind)) << kind;
    const int fire = static_cast<int>(std::count(view().waveSequence().begin(), view().waveSequence().end(), MONSTER_FIRE_DRAGON));
    EXPECT_GE(fire, dragonRange[2][0]);
    EXPECT_LE(fire, dragonRange[2][1]);
}

TEST_F(WaveTest, ALevelOfOnlyOneDragonKindPlacesNoExtraDragons) {
    ASSERT_NE(startBattle(0, 0), nullptr);
    const std::vector<MONSTER_TYPE> saved = LevelInfos[17];
    LevelInfos[17] = {MONSTER_ICE_DRAGON};
    battle->waveSequence.clear();
    const std::vector<int> counts = battle->initRoundData(3, 2);
    LevelInfos[17] = saved;
    ASSERT_FALSE(view().waveSequence().empty());
    for (MONSTER_TYPE kind : view().waveSequence()) EXPECT_EQ(kind, MONSTER_ICE_DRAGON);
    EXPECT_EQ(static_cast<int>(counts.size()), levelWaveInfo[17].waveCount);
}

TEST_F(WaveTest, ABossLevelOfScene2PlacesFourToSixFireDragons) {
    ASSERT_NE(startBattle(0, 0), nullptr);
    const std::vector<MONSTER_TYPE> saved = LevelInfos[14];
    LevelInfos[14] = {MONSTER_BEE, MONSTER_FIRE_DRAGON, MONSTER_WOLF};
    for (int run = 0; run < 20; ++run) {
        battle->waveSequence.clear();
        battle->initRoundData(2, 4);
        const auto& seq = view().waveSequence();
        const int fire = static_cast<int>(std::count(seq.begin(), seq.end(), MONSTER_FIRE_DRAGON));
        EXPECT_GE(fire, 4);
        EXPECT_LE(fire, 6);
        for (MONSTER_TYPE kind : seq) EXPECT_TRUE(kind == MONSTER_BEE || kind == MONSTER_WOLF || kind == MONSTER_FIRE_DRAGON);
    }
    LevelInfos[14] = saved;
}

TEST_F(WaveTest, TheTutorialHasFiveWavesOfItsTwoKinds) {
    ASSERT_NE(startBattle(TEACH_LEVEL_SCENE_ID, 0), nullptr);
    EXPECT_EQ(view().waveCounts(), (std::vector<int>{1, 1, 10, 20, 30}));
    const auto& seq = view().waveSequence();
    ASSERT_EQ(seq.size(), 62u);
    EXPECT_EQ(seq[0], MONSTER_BEE);
    EXPECT_EQ(seq[1], MONSTER_TEACH_WOLF);
    for (std::size_t start : {2u, 12u, 32u}) {
        EXPECT_EQ(seq[start], MONSTER_BEE);
        EXPECT_EQ(seq[start + 1], MONSTER_TEACH_WOLF);
        EXPECT_EQ(seq[start + 2], MONSTER_BEE);
    }
}

struct SplitCase {
    int count;
};

// A wave of up to 5 entries comes as one group on that many lanes; a longer one in groups of 3 to 5 that
// share their border entries, so G groups bring count + G - 1 monsters, group g within 6g .. 6g + 6 s.
TEST_F(WaveTest, AWaveIsSplitIntoGroupsOnTheirLanes) {
    // Slow walkers: every monster is still on the road when they are counted.
    for (auto& info : monsterInfo) info.walkTime = std::max(info.walkTime, 60);
    ASSERT_NE(startBattle(0, 0), nullptr);
    battle->stopAllActions();
    const std::vector<std::vector<int>> lanesOfSize = {
        {110}, {130, 90}, {150, 110, 70}, {150, 130, 110, 90}, {150, 130, 110, 90, 70}};
    for (int count : {1, 2, 3, 5, 6, 10, 17}) {
        SCOPED_TRACE(testing::Message() << count << " entries");
        log.clear();
        battle->genOneWaveMonsters(count, NEW_WAVE_LEVEL_RANDOM);
        const auto lines = linesWith("boss reinforcements");
        ASSERT_EQ(lines.size(), 1u);
        const auto groups = groupLanes(lines[0]);
        int monsters = 0;
        for (const auto& lanes : groups) {
            ASSERT_GE(lanes.size(), 1u);
            ASSERT_LE(lanes.size(), 5u);
            EXPECT_EQ(lanes, lanesOfSize[lanes.size() - 1]);
            monsters += static_cast<int>(lanes.size());
        }
        const int g = static_cast<int>(groups.size());
        EXPECT_EQ(monsters, count + g - 1);
        EXPECT_EQ(g == 1, count <= 5);
        EXPECT_TRUE(count != 10 || g >= 3) << g;

        const std::size_t before = view().liveMonsters().size();
        advance(6.0 * g);
        EXPECT_EQ(view().liveMonsters().size(), before + static_cast<std::size_t>(monsters));
        dropAllMonsters();
    }
}

TEST_F(WaveTest, ACampaignLevelPlaysItsWavesInOrderAndIsWonWhenTheLastIsCleared) {
    const vktest::OneGroupWavesInTheFirstLevel oneGroupWaves;
    ASSERT_NE(startBattle(0, 0), nullptr);   // 1-1: 3 waves of 3 to 5, kinds 0, 6, 9
    const std::set<MONSTER_TYPE> allowed(LevelInfos[0].begin(), LevelInfos[0].end());
    const int waves = static_cast<int>(view().waveCounts().size());
    ASSERT_EQ(waves, 3);
    for (int w = 0; w < waves; ++w) {
        SCOPED_TRACE(testing::Message() << "wave " << w);
        EXPECT_EQ(view().waveIndex(), w);
        advance(6.1);
        const int entries = view().waveCounts()[static_cast<std::size_t>(w)];
        ASSERT_EQ(static_cast<int>(view().liveMonsters().size()), entries);
        const int start = battle->getCurWaveStartIndex();
        for (int i = 0; i < entries; ++i) {
            EXPECT_TRUE(allowed.count(view().liveMonsters()[static_cast<std::size_t>(i)]->type));
        }
        std::multiset<MONSTER_TYPE> expected(view().waveSequence().begin() + start,
                                             view().waveSequence().begin() + start + entries);
        const auto kinds = liveKinds();
        EXPECT_EQ(std::multiset<MONSTER_TYPE>(kinds.begin(), kinds.end()), expected);
        EXPECT_FALSE(view().ended());
        removeAllMonsters();
    }
    EXPECT_EQ(view().waveIndex(), waves - 1);
    EXPECT_EQ(linesWith("waves: wave ").size(), 3u);
    advance(4.2);
    EXPECT_FALSE(view().ended());
    advance(0.2);
    EXPECT_TRUE(view().ended());
    EXPECT_TRUE(log.contains("won"));
}

TEST_F(WaveTest, TheLastWaveIsNotWonWhileMonstersAreStillToCome) {
    struct Case {
        const char* pending;
        void (*plan)(GameScene&);
    };
    const Case cases[] = {
        {"a later group", [](GameScene& b) { b.initOneMonster2Scene(MONSTER_BEE, 3, MONSTER_Y_ARRAY[0]); }},
        {"the boss", [](GameScene& b) { b.initOneMonster2Scene(MONSTER_DRYAD_BOSS, 5, BOSS_Y); }},
        {"a dying boss's minions", [](GameScene& b) { b.summonMonsters(MONSTER_DRYAD_BOSS, {600, 110}, true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pending);
        ASSERT_NE(startBattle(0, 0), nullptr);
        battle->stopAllActions();
        dropAllMonsters();
        battle->waveIndex = static_cast<int>(view().waveCounts().size()) - 1;
        const std::size_t wins = linesWith("battle: run over, won").size();
        const std::size_t cleared = linesWith("battle: level cleared").size();
        c.plan(*battle);
        battle->fieldClearedHandler();
        EXPECT_EQ(linesWith("battle: level cleared").size(), cleared);
        advance(6);
        ASSERT_FALSE(view().liveMonsters().empty());
        EXPECT_FALSE(view().ended());
        removeAllMonsters();
        advance(4.4);
        EXPECT_TRUE(view().ended());
        EXPECT_EQ(linesWith("battle: run over, won").size(), wins + 1);
    }
}

TEST_F(WaveTest, ABossLevelBringsItsBossReinforcementsAndSummonsOnTheirTimers) {
    ASSERT_NE(startBattle(0, 4), nullptr);   // 1-5, the dryad's level
    keepCarStanding();
    const int waves = static_cast<int>(view().waveCounts().size());
    for (int w = 0; w < waves - 1; ++w) {
        advance(6);
        EXPECT_EQ(countKind(MONSTER_DRYAD_BOSS), 0);
        removeAllMonsters();
    }
    ASSERT_EQ(view().waveIndex(), waves - 1);
    log.clear();
    advance(6.0);
    ASSERT_EQ(countKind(MONSTER_DRYAD_BOSS), 1);
    Monster* boss = nullptr;
    for (const auto& m : view().liveMonsters()) {
        if (m->type == MONSTER_DRYAD_BOSS) boss = m.get();
    }
    EXPECT_EQ(boss->getPosition().y, BOSS_Y);
    EXPECT_TRUE(boss->bossShielded);

    // The dryad summons every 15 s once inside x 1000; its minions rise 1.5 to 3.5 s later.
    int summonsSeen = 0;
    bool unshieldedWhileSummoning = false;
    for (int frame = 0; frame < 40 * 60; ++frame) {
        step();
        if (!boss->bossShielded) unshieldedWhileSummoning = true;
        summonsSeen = static_cast<int>(linesWith("summons").size());
    }
    EXPECT_GE(summonsSeen, 2);
    EXPECT_TRUE(unshieldedWhileSummoning);
    EXPECT_TRUE(boss->bossShielded);
    EXPECT_GE(countKind(MONSTER_DRYAD_MINION), 3 * 2);
    // Reinforcements every 35 s from the start of the last wave.
    EXPECT_EQ(linesWith("boss reinforcements").size(), 1u);
    advance(35);
    EXPECT_EQ(linesWith("boss reinforcements").size(), 2u);

    battle->bossDieHandler();
    advance(70);
    EXPECT_EQ(linesWith("boss reinforcements").size(), 2u);
}

TEST_F(WaveTest, ADyingBossReleasesItsMinionsAroundIt) {
    ASSERT_NE(startBattle(0, 0), nullptr);
    battle->stopAllActions();
    const std::size_t before = view().liveMonsters().size();
    battle->summonMonsters(MONSTER_ZOMBIE_BOSS, {300, 110}, true);
    advance(1.4);
    EXPECT_EQ(view().liveMonsters().size(), before);
    advance(2.2);
    ASSERT_EQ(view().liveMonsters().size(), before + 12);
    std::multiset<float> lanes;
    for (std::size_t i = before; i < view().liveMonsters().size(); ++i) {
        const Monster& minion = *view().liveMonsters()[i];
        EXPECT_EQ(minion.type, MONSTER_ZOMBIE_MINION);
        const float x = minion.getPosition().x;
        EXPECT_TRUE((x >= 280 && x <= 379) || (x >= 350 && x <= 900)) << x;
        lanes.insert(minion.getPosition().y);
    }
    // The lanes are taken in turn: 110, 150, 70, 130, 90, 110, ...
    EXPECT_EQ(lanes, (std::multiset<float>{110, 110, 110, 150, 150, 150, 70, 70, 130, 130, 90, 90}));
    battle->summonMonsters(MONSTER_ZOMBIE_A, {300, 110}, true);
    EXPECT_TRUE(log.contains("is no boss"));
}

TEST_F(WaveTest, SceneThreesBossLevelHasNoBoss) {
    ASSERT_NE(startBattle(3, 4), nullptr);
    const int waves = static_cast<int>(view().waveCounts().size());
    for (int w = 0; w < waves - 1; ++w) {
        advance(6);
        removeAllMonsters();
    }
    ASSERT_EQ(view().waveIndex(), waves - 1);
    advance(40);
    for (MONSTER_TYPE boss : BOSS_ARRAY) EXPECT_EQ(countKind(boss), 0);
    EXPECT_TRUE(linesWith("boss reinforcements").empty());
}

struct TierCase {
    int chapter;
    int level;
    int tier;
};

TEST_F(WaveTest, TheFurthestLevelGivesTheEndlessTier) {
    const TierCase cases[] = {{1, 5, -1}, {2, 1, 0}, {3, 4, 1}, {3, 5, 2}, {4, 1, 2}};
    for (const TierCase& c : cases) {
        vk::profile::setFurthestLevel({c.chapter, c.level});
        EXPECT_EQ(GameScene::getCurEndlessLevel(), c.tier) << c.chapter << "-" << c.level;
    }
}

TEST_F(WaveTest, EndlessTiersDrawFromTheirKindsEveryTwentySecondsAndBringBosses) {
    const TierCase tiers[] = {{2, 1, 0}, {3, 1, 1}, {4, 1, 2}};
    for (const TierCase& t : tiers) {
        SCOPED_TRACE(testing::Message() << "tier " << t.tier);
        vk::profile::setFurthestLevel({t.chapter, t.level});
        ASSERT_NE(restartBattle(ENDLESS_LEVEL_SCENE_ID, 0, 7 + t.tier), nullptr);
        keepCarStanding();
        ASSERT_EQ(view().mode(), GAME_MODE_ENDLESS);
        ASSERT_EQ(static_cast<int>(GameScene::_sceneIdx), t.tier);
        const auto first = EndlessMonsters.types.begin();
        std::set<MONSTER_TYPE> allowed(first, first + EndlessMonsters.counts[static_cast<std::size_t>(t.tier)]);
        for (int b = 0; b <= t.tier; ++b) {
            allowed.insert(BOSS_ARRAY[static_cast<std::size_t>(b)]);
            allowed.insert(minionOfBoss(BOSS_ARRAY[static_cast<std::size_t>(b)]));
        }

        EXPECT_EQ(linesWith("endless wave").size(), 1u);
        advance(19.9);
        EXPECT_EQ(linesWith("endless wave").size(), 1u);
        advance(0.2);
        EXPECT_EQ(linesWith("endless wave").size(), 2u);
        advance(40);   // waves at 40 and 60 s, the first boss at 60 s
        EXPECT_EQ(linesWith("endless wave").size(), 4u);
        EXPECT_EQ(linesWith("endless boss").size(), 1u);
        advance(59);   // the next boss 59 s later
        EXPECT_EQ(linesWith("endless boss").size(), 2u);
        EXPECT_EQ(view().endlessBossInterval(), 58);

        const auto [lo, hi] = std::pair{endlessWaveNum[static_cast<std::size_t>(t.tier)][0],
                                        endlessWaveNum[static_cast<std::size_t>(t.tier)][1]};
        for (const std::string& line : linesWith("endless wave")) {
            const auto groups = groupLanes(line);
            int monsters = 0;
            for (const auto& g : groups) monsters += static_cast<int>(g.size());
            const int entries = monsters - static_cast<int>(groups.size()) + 1;
            EXPECT_GE(entries, lo) << line;
            EXPECT_LE(entries, hi) << line;
        }
        for (MONSTER_TYPE kind : liveKinds()) EXPECT_TRUE(allowed.count(kind)) << kind;
        log.clear();
    }
}

TEST_F(WaveTest, TheSameSeedGivesTheSameWaveLog) {
    std::vector<std::string> runs[2];
    for (auto& run : runs) {
        ASSERT_NE(restartBattle(1, 4, 42), nullptr);
        log.clear();
        for (int w = 0; w < 6; ++w) {
            advance(9);
            removeAllMonsters();
        }
        advance(60);
        for (const std::string& line : log.lines()) {
            if (line.rfind("waves:", 0) == 0) run.push_back(line);
        }
    }
    EXPECT_FALSE(runs[0].empty());
    EXPECT_EQ(runs[0], runs[1]);
}

}  // namespace
