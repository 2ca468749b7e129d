// CSV checks: each table's layout as its loader reads it, and the rows the code gives roles.
#include "tools/data_lint/data_lint.h"

#include "game/common/csv_file.h"
#include "game/common/table_check.h"
#include "game/equipment/drop_rate_table.h"
#include "game/equipment/equip_tables.h"
#include "game/equipment/prop_catalogue.h"
#include "game/guns/gun_table.h"
#include "game/monsters/level_table.h"
#include "game/monsters/monster_constants.h"
#include "game/monsters/monster_table.h"
#include "tools/art_pack/looks.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace vk {
namespace {

// A value this many times its column's median, or under its median divided by this, is warned of.
constexpr double kFarFactor = 10;

// Opens one table of the assets directory and checks its cells through the loaders' own checks, reporting
// into the lint's report.
class TableLint {
public:
    // The check keeps a lambda that appends to the caller's report, so the report must outlive
    // this object. A file that cannot be opened leaves one problem and loaded() false, and callers
    // test that before they touch the rows.
    TableLint(const std::string& assetsDir, const std::string& file, LintReport& report)
        : file_(file), report_(report),
          check_(csv_, file, [&report](const engine::DataProblem& problem) { report.problems.push_back(problem); }) {
        std::error_code error;
        const std::filesystem::path path = std::filesystem::absolute(std::filesystem::path(assetsDir) / file, error);
        // The error-code overloads return false instead of throwing, so a bad path or a directory
        // in the file's place ends up as the same "missing" problem.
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
    void warning(int row, int col, const std::string& message) {
        // Warnings get the column's header name in front, while problem() passes its message on as
        // it is.
        report_.warning(file_, row, col, columnName(col) + message);
    }

    // "life: ", or nothing for a column the header does not name.
    std::string columnName(int col) const {
        // The header's width is tested first, because a data row may be longer than the header and
        // its column then has no name to read.
        const std::string header = col < csv_.getColumnCount(0) ? csv_.getData(0, col) : "";
        return header.empty() ? "" : header + ": ";
    }

    // Header plus at least `fewest` and at most `most` data rows, a whole number of `step` rows; the
    // data rows found (at most `most`).
    int expectDataRowsBetween(int fewest, int most, int step, const std::string& what) {
        // The row count includes the header, so an entirely empty file would give -1 without the
        // lower bound of 0.
        const int found = std::max(csv_.getRowCount() - 1, 0);
        if (found < fewest) {
            // Rows count from 0 with the header as row 0, so the row count is itself the number of
            // the first absent row: with 3 data rows the problem lands on row 4.
            problem(csv_.getRowCount(), 0, "at least " + std::to_string(fewest) +
                                               " data rows expected after the header (" + what + "), found " +
                                               std::to_string(found));
        } else if (found > most) {
            // With a limit of 10 and 13 rows found, the problem is put on row 11, the first one
            // beyond the limit, and mentions the 2 after it.
            problem(most + 1, 0, "at most " + std::to_string(most) + " data rows are read (" + what +
                                     "); this row and the " + std::to_string(found - most - 1) + " after it are extra");
        } else if (found % step != 0) {
            // For 23 rows in groups of 5, the remainder is 3: the problem points at row 21, where
            // the broken group starts, and asks for 2 more. A step of 1 leaves no remainder, which
            // turns this test off.
            problem(found - found % step + 1, 0,
                    std::to_string(found % step) + " rows after the last whole group of " + std::to_string(step) +
                        " (" + what + "): the group needs " + std::to_string(step - found % step) + " more");
        }
        // The result is capped at the top only. It can still be 0, below the minimum or end inside
        // a group, so callers must bound their loops by it and not by the expected count.
        return std::min(found, most);
    }

    // Column 0 names the row (a kind's number, a level's C-L): another name is a row moved or left out.
    void expectRowName(int row, const std::string& name, const char* what) {
        // A mismatch is just a warning, and the row is still read by its position, not by the name
        // found here.
        const std::string text = csv_.getData(row, 0);
        if (text != name)
            warning(row, 0, quoted(text) + " is not this row's " + what + " " + name + ": a row moved or missing?");
    }

    // A number far from its column's others (more than ten times their median, or under a tenth of it) is
    // most likely a slip of the keyboard: "5000" for "500". Rows `skip` names are judged apart (bosses).
    void warnFarFromColumn(int col, int rows, const std::function<bool(int row)>& skip = {}) {
        // Works in two passes: the first collects the column's values to find the median, the
        // second compares each cell with it. Text that is not a number counts as 0 in both.
        std::vector<double> values;
        for (int row = 1; row <= rows; ++row)
            if (!skip || !skip(row)) values.push_back(std::atof(csv_.getData(row, col)));
        // With fewer than four values the median says too little about what is usual in the
        // column.
        if (values.size() < 4) return;
        std::sort(values.begin(), values.end());
        // For an even count this takes the upper of the two middle values: 100, 200, 300, 5000
        // gives 300, so 5000 is warned of, being above 3000.
        const double median = values[values.size() / 2];
        // A median of zero or less gives no scale to multiply or divide, so the column is left
        // unjudged.
        if (median <= 0) return;
        for (int row = 1; row <= rows; ++row) {
            if (skip && skip(row)) continue;
            const double value = std::atof(csv_.getData(row, col));
            // Both limits are strict, so exactly ten times the median passes. Zero and negative
            // cells are not treated as slips here.
            if (value > 0 && (value > median * kFarFactor || value < median / kFarFactor))
                warning(row, col, csv_.getData(row, col) + std::string(" is far from the column's others (their median is ") +
                                      std::to_string(static_cast<long long>(median)) + "): a slip?");
        }
    }

private:
    std::string file_;
    LintReport& report_;
    // Must stay declared before check_, which is constructed from it; members are initialised in
    // declaration order.
    CSVFile csv_;
    TableCheck check_;
    bool loaded_ = false;
};

// A default entry has known false, which makes checkKindRole pass over kinds whose row is absent
// or whose flags did not read as valid.
struct KindFacts {
    bool known = false;
    bool isBoss = false;
    bool isFlying = false;
};
// One entry per row of Monsters.csv (and at least the built-in kinds): the kinds the other tables may name.
using KindTable = std::vector<KindFacts>;

std::string kindName(MONSTER_TYPE kind) { return "kind " + std::to_string(kind); }

// Compares a kind's flags in the monster table with what the code expects of its role. The two
// flags are reported separately, so one kind can give two problems.
void checkKindRole(TableLint& t, const KindFacts& facts, MONSTER_TYPE kind, bool boss, bool flying,
                   const char* role) {
    if (!facts.known) return;
    // Kinds count from 0 and row 0 is the header, so kind 0 is on row 1.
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

// A kind whose armature is not described cannot be created, so its monsters would never appear; one the
// art pack has no look for would be drawn as labelled boxes.
void checkArmatureDescribed(const std::string& assetsDir, const std::string& name, int row, int col,
                            LintReport& report) {
    // A name too long for the file system is simply not there; the non-throwing calls say so.
    const std::filesystem::path description = std::filesystem::path(assetsDir) / "armatures" / (name + ".json");
    std::error_code error;
    // The look is asked about only once the description exists, so one name gives at most one
    // problem per call.
    if (!std::filesystem::is_regular_file(description, error)) {
        report.problem(MonsterDataPath, row, col,
                       "armature " + quoted(name) + " has no description in armatures/");
    } else if (!art::hasLook(name)) {
        report.problem(MonsterDataPath, row, col,
                       "armature " + quoted(name) + " has no look in the art pack: its monsters would be labelled "
                       "boxes (borrow an existing kind's armature with a tint and a size)");
    }
}

// Checks the monster table and returns the flags the later tables are judged by. If the file does
// not load, the result still has an entry for each built-in kind, all unknown, so lookups by kind
// number stay in range.
KindTable checkMonsters(const std::string& assetsDir, LintReport& report) {
    KindTable kinds(BUILT_IN_MONSTER_KINDS);
    TableLint t(assetsDir, MonsterDataPath, report);
    if (!t.loaded()) return kinds;
    const int rows = t.expectDataRowsBetween(BUILT_IN_MONSTER_KINDS, MONSTER_KIND_LIMIT, 1, "one per monster kind");
    // The loop below writes one entry per row read, and the role checks index by built-in kind, so
    // the size must cover both.
    kinds.resize(static_cast<std::size_t>(monsterKindsForRows(rows)));
    for (int kind = 0; kind < rows; ++kind) {
        const int row = kind + 1;
        t.expectRowName(row, std::to_string(kind), "kind");
        const MonsterRow read = readMonsterRow(t.check(), kind);
        // Filled by position: the order must match the fields of KindFacts, or the boss and flying
        // flags would swap unnoticed, all three being bool.
        kinds[static_cast<std::size_t>(kind)] = {read.flagsValid, read.info.isBoss, read.info.isFlying};
        // An empty name is passed over here, as there is no description file to look for.
        if (*read.info.armatureName) {
            checkArmatureDescribed(assetsDir, read.info.armatureName, row, MONSTER_COL_ARMATURE, report);
        }
        // This name may be null, unlike the armature name above, which is dereferenced without a
        // test.
        if (read.info.deathArmatureName) {
            checkArmatureDescribed(assetsDir, read.info.deathArmatureName, row, MONSTER_COL_DEATH_ARMATURE, report);
        }
    }
    // This armature is named by a constant in the code and not by a cell, so the loop above does
    // not cover it; its problems are shown on the snake's row.
    checkArmatureDescribed(assetsDir, BLACK_SNAKE_ARMATURE_NAME, MONSTER_SNAKE + 1, MONSTER_COL_ARMATURE, report);
    // Bosses are judged apart: their life and score are meant to be far above the others'.
    const auto boss = [&](int row) { return kinds[static_cast<std::size_t>(row - 1)].isBoss; };
    // Has to come after the row loop, because the skip function reads the boss flags that loop
    // stores.
    for (int col : {MONSTER_COL_LIFE, MONSTER_COL_DAMAGE, MONSTER_COL_WALK_TIME, MONSTER_COL_SCORE})
        t.warnFarFromColumn(col, rows, boss);

    // One direction of the boss check: a kind flagged a boss must be in BOSS_ARRAY. The loop after
    // it checks the other direction, that each listed boss is flagged as one.
    for (MONSTER_TYPE kind = 0; kind < static_cast<int>(kinds.size()); ++kind) {
        const KindFacts& facts = kinds[static_cast<std::size_t>(kind)];
        const bool listedBoss = std::find(BOSS_ARRAY.begin(), BOSS_ARRAY.end(), kind) != BOSS_ARRAY.end();
        if (facts.known && facts.isBoss && !listedBoss) {
            t.problem(kind + 1, MONSTER_COL_IS_BOSS, kindName(kind) + " is flagged a boss but no boss summons with it");
        }
    }
    // Bosses and their minions must both walk; only the boss flag is expected to differ between
    // the two.
    for (MONSTER_TYPE boss : BOSS_ARRAY) {
        checkKindRole(t, kinds[static_cast<std::size_t>(boss)], boss, true, false, "boss of a chapter");
        const MONSTER_TYPE minion = minionOfBoss(boss);
        checkKindRole(t, kinds[static_cast<std::size_t>(minion)], minion, false, false, "minion of a boss");
    }
    // Kinds the code refers to by constant, with the movement expected of each. They are all
    // checked as non-bosses, so a boss does not belong in this list.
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

void checkMonsterPositions(const std::string& assetsDir, const KindTable& kinds, LintReport& report) {
    TableLint t(assetsDir, MonsterPositionDataPath, report);
    if (!t.loaded()) return;
    const int kindCount = static_cast<int>(kinds.size());
    t.check().expectDataRows(kindCount);
    // Limits reading to rows that exist and have a kind. An empty file gives -1 here, and the loop
    // then does not run.
    const int rows = std::min(t.csv().getRowCount() - 1, kindCount);
    for (int row = 1; row <= rows; ++row) {
        t.expectRowName(row, std::to_string(row - 1), "kind");
        readMonsterPositionRow(t.check(), row);
    }
}

// Works in three stages: the header decides which columns name usable kinds, each level row is
// then read through those columns, and the kinds gathered per level are finally pooled to judge
// the endless tiers.
void checkLevels(const std::string& assetsDir, const KindTable& kinds, LintReport& report) {
    TableLint t(assetsDir, LevelDataPath, report);
    if (!t.loaded()) return;
    const int rows = t.expectDataRowsBetween(BUILT_IN_CHAPTERS * LEVELS_PER_SCENE,
                                             CAMPAIGN_CHAPTER_LIMIT * LEVELS_PER_SCENE, LEVELS_PER_SCENE,
                                             "five levels per chapter");
    std::vector<LevelKindColumn> columns;
    for (const LevelKindColumn& column : readLevelKindColumns(t.check())) {
        // Columns naming a kind beyond the monster table are reported once on the header and
        // dropped, since kind numbers are used further down as indexes into kinds.
        if (column.kind < static_cast<int>(kinds.size())) {
            columns.push_back(column);
            continue;
        }
        t.problem(0, column.col, "the header " + quoted(t.csv().getData(0, column.col)) + " names kind " +
                                     std::to_string(column.kind) + ", but " + MonsterDataPath + " has kinds 0 to " +
                                     std::to_string(kinds.size() - 1));
    }
    // Finds the cell to blame for a kind, falling back to the first kind column if none of the
    // kept columns names it.
    const auto columnOf = [&](MONSTER_TYPE kind) {
        for (const LevelKindColumn& c : columns)
            if (c.kind == kind) return c.col;
        return LEVEL_COL_FIRST_KIND;
    };
    // One list of kinds per level, kept after the row loop because the endless tiers are judged
    // from it.
    std::vector<std::vector<MONSTER_TYPE>> listed(static_cast<std::size_t>(std::max(rows, 0)));
    for (int level = 0; level < rows; ++level) {
        const int row = level + 1;
        // With five levels per chapter, level 7 is named "2-3": 7 / 5 + 1 is 2 and 7 % 5 + 1 is 3.
        t.expectRowName(row, std::to_string(level / LEVELS_PER_SCENE + 1) + "-" + std::to_string(level % LEVELS_PER_SCENE + 1),
                        "level");
        // A reference into listed, so what readLevelRow adds is still there for the tier check.
        std::vector<MONSTER_TYPE>& kindsOfLevel = listed[static_cast<std::size_t>(level)];
        const LEVEL_WAVE_INFO waves = readLevelRow(t.check(), row, columns, kindsOfLevel);
        for (MONSTER_TYPE kind : kindsOfLevel) {
            if (kinds[static_cast<std::size_t>(kind)].isBoss) {
                t.problem(row, columnOf(kind), kindName(kind) + " is a boss: bosses come by themselves, not in waves");
            }
        }
        if (kindsOfLevel.empty()) {
            t.problem(row, LEVEL_COL_FIRST_KIND, "the level lists no monster kind");
            continue;
        }
        const bool fire = std::count(kindsOfLevel.begin(), kindsOfLevel.end(), MONSTER_FIRE_DRAGON) > 0;
        const bool ice = std::count(kindsOfLevel.begin(), kindsOfLevel.end(), MONSTER_ICE_DRAGON) > 0;
        // Counts kinds of dragon, not dragons: 0, 1 or 2.
        const int dragonKinds = (fire ? 1 : 0) + (ice ? 1 : 0);
        if (dragonKinds == 0) continue;
        // Dragons are placed apart from the other kinds, which must fill the waves in between; a level of
        // dragons alone is a wall of flyers no starting gun can hold.
        if (static_cast<int>(kindsOfLevel.size()) == dragonKinds) {
            t.problem(row, LEVEL_COL_FIRST_KIND, std::string("the level lists only ") +
                                                     (dragonKinds == 1 ? "one dragon kind" : "dragons") +
                                                     ": waves need another kind");
            continue;
        }
        const std::array<int, 4>& range = dragonRangeOf(level / LEVELS_PER_SCENE);
        // The last level of a chapter takes its upper limit from entry 3, the others from entry 1,
        // and the limit applies to each dragon kind. If the entry is 3 and both kinds are listed,
        // up to 6 dragons may be placed.
        const int mostDragons = dragonKinds * (level % LEVELS_PER_SCENE == LEVELS_PER_SCENE - 1 ? range[3] : range[1]);
        // Uses the smallest wave size, so the level must have room even when each wave comes out
        // at its minimum: 2 waves of at least 2 monsters give 4 places, too few for 6 dragons,
        // while exactly 6 would pass.
        if (waves.waveCount * waves.minMonsters < mostDragons) {
            t.problem(row, LEVEL_COL_WAVES,
                      "waves x fewest monsters is below the " + std::to_string(mostDragons) +
                          " dragons the level may place");
        }
    }

    for (int col : {LEVEL_COL_WAVES, LEVEL_COL_MIN_MONSTERS, LEVEL_COL_MAX_MONSTERS}) t.warnFarFromColumn(col, rows);

    // Each endless tier draws flying-only and ground-only waves, so each needs both.
    std::vector<MONSTER_TYPE> tierKinds;
    // The pool is not emptied between tiers, so tier 3 is judged on the kinds of chapters 1 to 3.
    // Repeated kinds do no harm, as the test just asks whether one of each sort is present.
    for (int tier = 0; tier < ENDLESS_TIER_COUNT; ++tier) {
        // The second bound matters when the table has fewer chapters than there are tiers.
        for (int level = tier * LEVELS_PER_SCENE; level < (tier + 1) * LEVELS_PER_SCENE && level < rows; ++level) {
            tierKinds.insert(tierKinds.end(), listed[static_cast<std::size_t>(level)].begin(),
                             listed[static_cast<std::size_t>(level)].end());
        }
        const auto flies = [&](MONSTER_TYPE kind) { return kinds[static_cast<std::size_t>(kind)].isFlying; };
        const bool anyFlying = std::any_of(tierKinds.begin(), tierKinds.end(), flies);
        const bool anyGround = std::any_of(tierKinds.begin(), tierKinds.end(), [&](MONSTER_TYPE k) { return !flies(k); });
        // An empty pool is skipped: its levels were already reported one by one for listing no
        // kind.
        if (!tierKinds.empty() && (!anyFlying || !anyGround)) {
            t.problem(tier * LEVELS_PER_SCENE + 1, LEVEL_COL_FIRST_KIND,
                      "endless tier " + std::to_string(tier + 1) + " (chapters 1 to " + std::to_string(tier + 1) +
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

// Blocks are found by position alone: they must be given in the order they stand in the file, and
// a wrong row count in one shifts all the blocks after it.
void checkEquipFile(const std::string& assetsDir, const char* file, const std::vector<EquipBlock>& blocks,
                    LintReport& report) {
    TableLint t(assetsDir, file, report);
    if (!t.loaded()) return;
    int expected = 0;
    for (const EquipBlock& block : blocks) expected += block.rows;
    t.check().expectDataRows(expected);
    int row = 1;
    for (const EquipBlock& block : blocks) {
        // The row number runs on across blocks while i restarts in each, so a second block begins
        // right after the first one's last row.
        for (int i = 0; i < block.rows; ++i, ++row) {
            // Stops at the end of a short file; the expected total was already handed to the check
            // above.
            if (row >= t.csv().getRowCount()) return;
            readEquipRow(t.check(), row, block.areaColumns);
        }
    }
}

// Each prop kind's rows by its name, as the game reads them, into a copy of the game's catalogue.
void checkPropRows(const std::string& assetsDir, LintReport& report) {
    TableLint t(assetsDir, AttackEquipsDataPath, report);
    if (!t.loaded()) return;
    PropCatalogue kinds = propCatalogue();
    kinds.readRows(t.check());
}

void checkDropRates(const std::string& assetsDir, LintReport& report) {
    TableLint t(assetsDir, DropRatePath, report);
    if (!t.loaded()) return;
    readDropRates(t.check());
}

}  // namespace

// The monster table goes first because its kinds decide how many position rows are expected and
// which kinds the levels may list. A table that fails to load does not stop the checks of the
// others.
void lintTables(const std::string& assetsDir, LintReport& report) {
    const KindTable kinds = checkMonsters(assetsDir, report);
    checkMonsterPositions(assetsDir, kinds, report);
    checkLevels(assetsDir, kinds, report);
    checkGuns(assetsDir, report);
    checkPropRows(assetsDir, report);
    checkEquipFile(assetsDir, DefenseEquipsDataPath,
                   {{ROCK_LV_CNT, 0}, {PLATE_LV_CNT, 0}, {MISSILE_LV_CNT, 4}, {FENCE_LV_CNT, 0},
                    {MINE_LV_CNT, 4}},
                   report);
    checkDropRates(assetsDir, report);
}

}  // namespace vk
