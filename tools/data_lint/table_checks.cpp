// CSV checks: each table's layout as its loader reads it, and the rows the code gives roles.
#include "tools/data_lint/data_lint.h"

#include "game/common/csv_file.h"
#include "game/common/table_check.h"
#include "game/equipment/drop_rate_table.h"
#include "game/equipment/equip_tables.h"
#include "game/guns/gun_table.h"
#include "game/monsters/level_table.h"
#include "game/monsters/monster_constants.h"
#include "game/monsters/monster_table.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace vk {
namespace {

// Opens one table of the assets directory and checks its cells through the loaders' own checks, reporting
// into the lint's report.
class TableLint {
public:
    TableLint(const std::string& assetsDir, const std::string& file, LintReport& report)
        : file_(file), report_(report),
          check_(csv_, file, [&report](const engine::DataProblem& problem) { report.problems.push_back(problem); }) {
        std::error_code error;
        const std::filesystem::path path = std::filesystem::absolute(std::filesystem::path(assetsDir) / file, error);
        if (error || !std::filesystem::is_regular_file(path, error)) {
            report_.problem(file_, 0, 0, "the file is missing");
            return;
        }
        loaded_ = csv_.openFile(path.string());
        if (!loaded_) report_.problem(file_, 0, 0, "the file cannot be read");
    }

    bool loaded() const { return loaded_; }
    const CSVFile& csv() const { return csv_; }
    const TableCheck& check() const { return check_; }
    void problem(int row, int col, const std::string& message) { report_.problem(file_, row, col, message); }

private:
    std::string file_;
    LintReport& report_;
    CSVFile csv_;
    TableCheck check_;
    bool loaded_ = false;
};

struct KindFacts {
    bool known = false;
    bool isBoss = false;
    bool isFlying = false;
};
using KindTable = std::array<KindFacts, MONSTER_TYPE_COUNT>;

std::string kindName(MONSTER_TYPE kind) { return "kind " + std::to_string(kind); }

void checkKindRole(TableLint& t, const KindFacts& facts, MONSTER_TYPE kind, bool boss, bool flying,
                   const char* role) {
    if (!facts.known) return;
    const int row = kind + 1;
    if (facts.isBoss != boss) {
        t.problem(row, MONSTER_COL_IS_BOSS,
                  kindName(kind) + " is the " + role + (boss ? ": it must be a boss" : ": it must not be a boss"));
    }
    if (facts.isFlying != flying) {
        t.problem(row, MONSTER_COL_IS_FLYING,
                  kindName(kind) + " is the " + role + (flying ? ": it must fly" : ": it must walk"));
    }
}

// A kind whose armature is not described cannot be created, so its monsters would never appear.
void checkArmatureDescribed(const std::string& assetsDir, const std::string& name, int row, int col,
                            LintReport& report) {
    // A name too long for the file system is simply not there; the non-throwing calls say so.
    const std::filesystem::path description = std::filesystem::path(assetsDir) / "armatures" / (name + ".json");
    std::error_code error;
    if (!std::filesystem::is_regular_file(description, error)) {
        report.problem(MonsterDataPath, row, col,
                       "armature " + quoted(name) + " has no description in armatures/");
    }
}

KindTable checkMonsters(const std::string& assetsDir, LintReport& report) {
    KindTable kinds;
    TableLint t(assetsDir, MonsterDataPath, report);
    if (!t.loaded()) return kinds;
    t.check().expectDataRows(MONSTER_TYPE_COUNT);
    const int rows = std::min(t.csv().getRowCount() - 1, MONSTER_TYPE_COUNT);
    for (int kind = 0; kind < rows; ++kind) {
        const int row = kind + 1;
        const MonsterRow read = readMonsterRow(t.check(), kind);
        kinds[static_cast<std::size_t>(kind)] = {read.flagsValid, read.info.isBoss, read.info.isFlying};
        if (*read.info.armatureName) {
            checkArmatureDescribed(assetsDir, read.info.armatureName, row, MONSTER_COL_ARMATURE, report);
        }
        if (read.info.deathArmatureName) {
            checkArmatureDescribed(assetsDir, read.info.deathArmatureName, row, MONSTER_COL_DEATH_ARMATURE, report);
        }
    }
    checkArmatureDescribed(assetsDir, BLACK_SNAKE_ARMATURE_NAME, MONSTER_SNAKE + 1, MONSTER_COL_ARMATURE, report);

    for (MONSTER_TYPE kind = 0; kind < MONSTER_TYPE_COUNT; ++kind) {
        const KindFacts& facts = kinds[static_cast<std::size_t>(kind)];
        const bool listedBoss = std::find(BOSS_ARRAY.begin(), BOSS_ARRAY.end(), kind) != BOSS_ARRAY.end();
        if (facts.known && facts.isBoss && !listedBoss) {
            t.problem(kind + 1, MONSTER_COL_IS_BOSS, kindName(kind) + " is flagged a boss but no boss summons with it");
        }
    }
    for (MONSTER_TYPE boss : BOSS_ARRAY) {
        checkKindRole(t, kinds[static_cast<std::size_t>(boss)], boss, true, false, "boss of a chapter");
        const MONSTER_TYPE minion = minionOfBoss(boss);
        checkKindRole(t, kinds[static_cast<std::size_t>(minion)], minion, false, false, "minion of a boss");
    }
    const struct {
        MONSTER_TYPE kind;
        bool flying;
        const char* role;
    } roles[] = {
        {MONSTER_FIRE_DRAGON, true, "fire dragon"},   {MONSTER_ICE_DRAGON, true, "ice dragon"},
        {MONSTER_MONKEY, false, "monkey"},            {MONSTER_WOLF, false, "wolf"},
        {MONSTER_TEACH_WOLF, false, "tutorial wolf"}, {MONSTER_EAGLE, true, "eagle"},
        {MONSTER_STRAW_ATTACKER, false, "straw attacker"}, {MONSTER_WILD_BOAR, false, "wild boar"},
        {MONSTER_WILD_BOAR_2, false, "wild boar"},    {MONSTER_SNAKE, false, "snake"},
        {MONSTER_ZOMBIE_A, false, "zombie"},          {MONSTER_ZOMBIE_B, false, "zombie"},
        {MONSTER_ZOMBIE_C, false, "zombie"},
    };
    for (const auto& role : roles) {
        checkKindRole(t, kinds[static_cast<std::size_t>(role.kind)], role.kind, false, role.flying, role.role);
    }
    return kinds;
}

void checkMonsterPositions(const std::string& assetsDir, LintReport& report) {
    TableLint t(assetsDir, MonsterPositionDataPath, report);
    if (!t.loaded()) return;
    t.check().expectDataRows(MONSTER_TYPE_COUNT);
    const int rows = std::min(t.csv().getRowCount() - 1, MONSTER_TYPE_COUNT);
    for (int row = 1; row <= rows; ++row) readMonsterPositionRow(t.check(), row);
}

void checkLevels(const std::string& assetsDir, const KindTable& kinds, LintReport& report) {
    TableLint t(assetsDir, LevelDataPath, report);
    if (!t.loaded()) return;
    t.check().expectDataRows(CAMPAIGN_LEVEL_COUNT);
    const int rows = std::min(t.csv().getRowCount() - 1, CAMPAIGN_LEVEL_COUNT);
    std::array<std::vector<MONSTER_TYPE>, CAMPAIGN_LEVEL_COUNT> listed;
    for (int level = 0; level < rows; ++level) {
        const int row = level + 1;
        std::vector<MONSTER_TYPE>& kindsOfLevel = listed[static_cast<std::size_t>(level)];
        const LEVEL_WAVE_INFO waves = readLevelRow(t.check(), row, kindsOfLevel);
        for (MONSTER_TYPE kind : kindsOfLevel) {
            if (kinds[static_cast<std::size_t>(kind)].isBoss) {
                t.problem(row, LEVEL_COL_FIRST_KIND + kind,
                          kindName(kind) + " is a boss: bosses come by themselves, not in waves");
            }
        }
        if (kindsOfLevel.empty()) {
            t.problem(row, LEVEL_COL_FIRST_KIND, "the level lists no monster kind");
            continue;
        }
        const bool fire = std::count(kindsOfLevel.begin(), kindsOfLevel.end(), MONSTER_FIRE_DRAGON) > 0;
        const bool ice = std::count(kindsOfLevel.begin(), kindsOfLevel.end(), MONSTER_ICE_DRAGON) > 0;
        const int dragonKinds = (fire ? 1 : 0) + (ice ? 1 : 0);
        if (kindsOfLevel.size() == 1 || dragonKinds == 0) continue;
        // Dragons are placed apart from the other kinds, which must fill the waves in between.
        if (static_cast<int>(kindsOfLevel.size()) == dragonKinds) {
            t.problem(row, LEVEL_COL_FIRST_KIND, "the level lists only dragons: waves need another kind");
            continue;
        }
        const std::array<int, 4>& range = dragonRange[static_cast<std::size_t>(level / LEVELS_PER_SCENE)];
        const int mostDragons = dragonKinds * (level % LEVELS_PER_SCENE == LEVELS_PER_SCENE - 1 ? range[3] : range[1]);
        if (waves.waveCount * waves.minMonsters < mostDragons) {
            t.problem(row, LEVEL_COL_WAVES,
                      "waves x fewest monsters is below the " + std::to_string(mostDragons) +
                          " dragons the level may place");
        }
    }

    // Each endless tier draws flying-only and ground-only waves, so each needs both.
    std::vector<MONSTER_TYPE> tierKinds;
    for (int tier = 0; tier < ENDLESS_TIER_COUNT; ++tier) {
        for (int level = tier * LEVELS_PER_SCENE; level < (tier + 1) * LEVELS_PER_SCENE && level < rows; ++level) {
            tierKinds.insert(tierKinds.end(), listed[static_cast<std::size_t>(level)].begin(),
                             listed[static_cast<std::size_t>(level)].end());
        }
        const auto flies = [&](MONSTER_TYPE kind) { return kinds[static_cast<std::size_t>(kind)].isFlying; };
        const bool anyFlying = std::any_of(tierKinds.begin(), tierKinds.end(), flies);
        const bool anyGround = std::any_of(tierKinds.begin(), tierKinds.end(), [&](MONSTER_TYPE k) { return !flies(k); });
        if (!tierKinds.empty() && (!anyFlying || !anyGround)) {
            t.problem(tier * LEVELS_PER_SCENE + 1, LEVEL_COL_FIRST_KIND,
                      "endless tier " + std::to_string(tier) + " (chapters 1 to " + std::to_string(tier + 1) +
                          ") needs a flying and a walking kind");
        }
    }
}

void checkGuns(const std::string& assetsDir, LintReport& report) {
    TableLint t(assetsDir, GunDataPath, report);
    if (!t.loaded()) return;
    t.check().expectDataRows(GUN_TABLE_ROWS);
    const int rows = std::min(t.csv().getRowCount() - 1, GUN_TABLE_ROWS);
    for (int row = 1; row <= rows; ++row) readGunRow(t.check(), row);
}

// One block of level rows: `areaColumns` size cells (0, 2 or 4) after the value.
struct EquipBlock {
    int rows;
    int areaColumns;
};

void checkEquipFile(const std::string& assetsDir, const char* file, const std::vector<EquipBlock>& blocks,
                    LintReport& report) {
    TableLint t(assetsDir, file, report);
    if (!t.loaded()) return;
    int expected = 0;
    for (const EquipBlock& block : blocks) expected += block.rows;
    t.check().expectDataRows(expected);
    int row = 1;
    for (const EquipBlock& block : blocks) {
        for (int i = 0; i < block.rows; ++i, ++row) {
            if (row >= t.csv().getRowCount()) return;
            readEquipRow(t.check(), row, block.areaColumns);
        }
    }
}

void checkDropRates(const std::string& assetsDir, LintReport& report) {
    TableLint t(assetsDir, DropRatePath, report);
    if (!t.loaded()) return;
    readDropRates(t.check());
}

}  // namespace

void lintTables(const std::string& assetsDir, LintReport& report) {
    const KindTable kinds = checkMonsters(assetsDir, report);
    checkMonsterPositions(assetsDir, report);
    checkLevels(assetsDir, kinds, report);
    checkGuns(assetsDir, report);
    checkEquipFile(assetsDir, AttackEquipsDataPath,
                   {{EXPLODER_LV_CNT, 4},
                    {MOLOTOV_LV_CNT, 2},
                    {ICE_LV_CNT, 2},
                    {GAS_CYLINDER_LV_CNT, 2},
                    {ARROW_RAIN_LV_CNT, 0},
                    {STOP_SIGN_LV_CNT, 0},
                    {LIGHTING_LV_CNT, 0}},
                   report);
    checkEquipFile(assetsDir, DefenseEquipsDataPath,
                   {{ROCK_LV_CNT, 0}, {PLATE_LV_CNT, 0}, {MISSILE_LV_CNT, 4}, {FENCE_LV_CNT, 0},
                    {MINE_LV_CNT, 4}},
                   report);
    checkDropRates(assetsDir, report);
}

}  // namespace vk
