// The waves in a real battle: a campaign level played to its end and won, the level not won while
// monsters are still to come, a boss level's boss summoning on the field, and the same log from the same
// seed. What the scheduler decides on its own is tested with a fake field in wave_scheduler_test.cpp.
#include <gtest/gtest.h>

#include "engine/media/armature.h"
#include "game/battle/wave_scheduler.h"
#include "game/equipment/battle_services.h"
#include "game/monsters/monster.h"
#include "game/monsters/monster_constants.h"
#include "tests/game/battle_fixture.h"
#include "tests/game/monster_test_tables.h"

#include <algorithm>
#include <set>
#include <string>

namespace {

// Reloads the monster tables after the base set-up, so each test plans its waves from fresh ones,
// and adds two ways to empty the field: removeAllMonsters reports it as cleared, dropAllMonsters
// does not.
class BattleWavesTest : public vktest::BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        vktest::reloadMonsterTables();
    }

    // The removal path of a dead monster: off the field and out of the list; the last one out tells the
    // battle the field is clear.
    void removeAllMonsters() {
        // A copy: the live list shrinks during the loop, and the handler may start the next wave.
        // Its references keep the monsters alive until the end.
        const std::vector<engine::RefPtr<Monster>> field = view().liveMonsters();
        for (const engine::RefPtr<Monster>& monster : field) {
            monster->disappear();
            // True when the list has become empty, so a field of five reports itself cleared once,
            // after the fifth.
            if (services().eraseLiveMonster(monster.get())) services().fieldClearedHandler();
        }
    }

    // Off the field without the field-cleared hand-over, for tests that drive the waves themselves.
    void dropAllMonsters() {
        const std::vector<engine::RefPtr<Monster>> field = view().liveMonsters();
        for (const engine::RefPtr<Monster>& monster : field) {
            monster->disappear();
            services().eraseLiveMonster(monster.get());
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
};

TEST_F(BattleWavesTest, ACampaignLevelPlaysItsWavesInOrderAndIsWonWhenTheLastIsCleared) {
    // Must exist before the battle is started. With one group to a wave, the whole wave is on the
    // field after 6.1 s and can be counted.
    const vktest::OneGroupWavesInTheFirstLevel oneGroupWaves;
    ASSERT_NE(startBattle(0, 0), nullptr);   // 1-1: 3 waves of 3 to 5, kinds 0, 6, 9
    const std::set<MONSTER_TYPE> allowed(LevelInfos[0].begin(), LevelInfos[0].end());
    const int waves = static_cast<int>(view().waves().waveCounts().size());
    ASSERT_EQ(waves, 3);
    for (int w = 0; w < waves; ++w) {
        SCOPED_TRACE(testing::Message() << "wave " << w);
        EXPECT_EQ(view().waves().waveIndex(), w);
        advance(6.1);
        const int entries = view().waves().waveCounts()[static_cast<std::size_t>(w)];
        ASSERT_EQ(static_cast<int>(view().liveMonsters().size()), entries);
        // The kinds of all the waves lie in one sequence. The current wave starts at this index
        // and takes as many entries as its count: start 4 with 3 entries covers 4, 5 and 6.
        const int start = view().waves().waveStartIndex();
        for (int i = 0; i < entries; ++i) {
            EXPECT_TRUE(allowed.count(view().liveMonsters()[static_cast<std::size_t>(i)]->type));
        }
        // Compared as multisets, so each kind must appear the right number of times but the order
        // on the field does not matter.
        std::multiset<MONSTER_TYPE> expected(view().waves().waveSequence().begin() + start,
                                             view().waves().waveSequence().begin() + start + entries);
        const auto kinds = liveKinds();
        EXPECT_EQ(std::multiset<MONSTER_TYPE>(kinds.begin(), kinds.end()), expected);
        EXPECT_FALSE(view().ended());
        // Clearing the field moves the battle to the next wave, which the next round checks first.
        // After the last wave the index stays, and the win follows between 4.2 and 4.4 s later.
        removeAllMonsters();
    }
    EXPECT_EQ(view().waves().waveIndex(), waves - 1);
    EXPECT_EQ(linesWith("waves: wave ").size(), 3u);
    advance(4.2);
    EXPECT_FALSE(view().ended());
    advance(0.2);
    EXPECT_TRUE(view().ended());
    EXPECT_TRUE(log.contains("won"));
}

TEST_F(BattleWavesTest, TheLastWaveIsNotWonWhileMonstersAreStillToCome) {
    // One way in which monsters can still be on their way when the field is reported clear. Each
    // plan is called just before that report.
    struct Case {
        const char* pending;
        void (*plan)(vk::WaveField&, vk::BattleServices&);
    };
    const Case cases[] = {
        {"a later group", [](vk::WaveField& field, vk::BattleServices&) { field.queueMonster(MONSTER_BEE, 3, MONSTER_Y_ARRAY[0]); }},
        {"the boss", [](vk::WaveField& field, vk::BattleServices&) { field.queueMonster(MONSTER_DRYAD_BOSS, 5, BOSS_Y); }},
        {"a dying boss's minions", [](vk::WaveField&, vk::BattleServices& services) { services.summonMonsters(MONSTER_DRYAD_BOSS, {600, 110}, true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pending);
        ASSERT_NE(startBattle(0, 0), nullptr);
        // Stops the spawns of the first wave still to come. Its monsters are then dropped without
        // a report, so the battle does not move to another wave by itself.
        layer().stopAllActions();
        dropAllMonsters();
        waves().skipToLastWave();
        // The log runs on through all three rounds, so the counts are taken first and only the
        // difference is checked.
        const std::size_t wins = linesWith("battle: run over, won").size();
        const std::size_t cleared = linesWith("battle: level cleared").size();
        c.plan(waveField(), services());
        services().fieldClearedHandler();
        EXPECT_EQ(linesWith("battle: level cleared").size(), cleared);
        // Past the delays of 3 and 5 given to queueMonster, so the awaited monsters have arrived
        // and the run must still be going.
        advance(6);
        ASSERT_FALSE(view().liveMonsters().empty());
        EXPECT_FALSE(view().ended());
        removeAllMonsters();
        // With the late monsters gone the field is really clear, and 4.4 s covers the delay before
        // the win.
        advance(4.4);
        EXPECT_TRUE(view().ended());
        EXPECT_EQ(linesWith("battle: run over, won").size(), wins + 1);
    }
}

TEST_F(BattleWavesTest, ABossLevelBringsItsBossReinforcementsAndSummonsOnTheirTimers) {
    ASSERT_NE(startBattle(0, 4), nullptr);   // 1-5, the dryad's level
    keepCarStanding();
    const int waves = static_cast<int>(view().waves().waveCounts().size());
    for (int w = 0; w < waves - 1; ++w) {
        advance(6);
        // The boss belongs to the last wave alone, so none may appear in the earlier ones.
        EXPECT_EQ(countKind(MONSTER_DRYAD_BOSS), 0);
        removeAllMonsters();
    }
    ASSERT_EQ(view().waves().waveIndex(), waves - 1);
    // Drops the lines of the earlier waves, so the counts of summons and reinforcements below
    // start from zero.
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
    // 40 s at 60 frames a second, one frame at a time: the shield is down only while the boss
    // summons, and a single long advance would not show it.
    for (int frame = 0; frame < 40 * 60; ++frame) {
        step();
        if (!boss->bossShielded) unshieldedWhileSummoning = true;
        summonsSeen = static_cast<int>(linesWith("summons").size());
    }
    EXPECT_GE(summonsSeen, 2);
    EXPECT_TRUE(unshieldedWhileSummoning);
    EXPECT_TRUE(boss->bossShielded);
    // Three minions for each of the two summons expected at least.
    EXPECT_GE(countKind(MONSTER_DRYAD_MINION), 3 * 2);
    // Reinforcements every 35 s from the start of the last wave.
    EXPECT_EQ(linesWith("boss reinforcements").size(), 1u);
    // The last wave has now run 6 + 40 + 35 = 81 s. Reinforcements fall at 35 s and 70 s, so there
    // was one before this advance and there are two after it.
    advance(35);
    EXPECT_EQ(linesWith("boss reinforcements").size(), 2u);

    // Qualified because the local int waves hides the method. With the boss dead the timer must
    // stop: the next 70 s would otherwise bring reinforcements at 105 s and 140 s.
    BattleFixture::waves().bossDied();
    advance(70);
    EXPECT_EQ(linesWith("boss reinforcements").size(), 2u);
}

TEST_F(BattleWavesTest, TheSameSeedGivesTheSameWaveLog) {
    std::vector<std::string> runs[2];
    for (auto& run : runs) {
        ASSERT_NE(restartBattle(1, 4, 42), nullptr);
        // Cleared after the restart, so the lines of the start are left out and only what the
        // waves do from here on is compared.
        log.clear();
        for (int w = 0; w < 6; ++w) {
            advance(9);
            // Clearing the field every 9 s moves both runs through their waves at the same
            // moments, so differences in the log can only come from the random draws.
            removeAllMonsters();
        }
        advance(60);
        for (const std::string& line : log.lines()) {
            if (line.rfind("waves:", 0) == 0) run.push_back(line);
        }
    }
    // Two runs without any lines would also be equal.
    EXPECT_FALSE(runs[0].empty());
    EXPECT_EQ(runs[0], runs[1]);
}

}  // namespace
