// CSV checks: each table's layout as its loader reads it, and the rows the code gives roles.
#include "tools/data_lint/data_lint.h"

#include "game/common/csv_file.h"
#include "game/equipment/drop_rate_table.h"
#include "game/equipment/equip_tables.h"
#include "game/guns/gun_table.h"
#include "game/monsters/level_table.h"
#include "game/monsters/monster_constants.h"
#include "game/monsters/monster_table.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vk {
namespace {

// Death armatures the loading screen preloads; any other would be missing when a monster dies.
constexpr std::array<const char*, 3> PRELOADED_DEATH_ARMATURES = {"die_zombie", "die_water", "die_ghost"};

class TableLint {
public:
    TableLint(const std::string& assetsDir, const std::string& file, LintReport& report)
        : file_(file), report_(report) {
        std::error_code error;
        const std::filesystem::path path = std::filesystem::absolute(std::filesystem::path(assetsDir) / file, error);
        if (error || !std::filesystem::is_regular_file(path, error)) {
            report_.problem(file_, 0, 0, "the file is missing");
            return;
        }
        loaded_ = csv_.openFile(path.string());
        if (!loaded_) {
            report_.problem(file_, 0, 0, "the file cannot be read");
            return;
        }
    }

    bool loaded() const { return loaded_; }
    const CSVFile& csv() const { return csv_; }
    void problem(int row, int col, const std::string& message) { report_.problem(file_, row, col, message); }

    // Header plus exactly `dataRows` rows.
    void expectDataRows(int dataRows) {
        const int found = csv_.getRowCount() - 1;
        if (found < dataRows) {
            problem(std::max(csv_.getRowCount(), 0), 0,
                    std::to_string(dataRows) + " data rows expected after the header, found " +
                        std::to_string(std::max(found, 0)));
        } else if (found > dataRows) {
            problem(dataRows + 1, 0,
                    "only " + std::to_string(dataRows) + " data rows are read; this row and the " +
                        std::to_string(found - dataRows - 1) + " after it are extra");
        }
    }

    void expectColumns(int row, int columns) {
        const int found = csv_.getColumnCount(row);
        if (found != columns) {
            problem(row, std::min(found, columns),
                    std::to_string(columns) + " columns expected, found " + std::to_string(found));
        }
    }

    std::optional<int> intCell(int row, int col, int atLeast, int atMost = 1000000000) {
        const std::string text = csv_.getData(row, col);
        char* end = nullptr;
        errno = 0;
        const long value = std::strtol(text.c_str(), &end, 10);
        if (text.empty() || *end != '\0' || errno == ERANGE || !isDigitStart(text)) {
            problem(row, col, "an integer expected, found " + quoted(text));
            return std::nullopt;
        }
        if (value < atLeast || value > atMost) {
            problem(row, col,
                    "value " + std::to_string(value) + " is out of range (" + std::to_string(atLeast) + " to " + std::to_string(atMost) + ")");
            return std::nullopt;
        }
        return static_cast<int>(value);
    }

    std::optional<double> realCell(int row, int col, double atLeast, double atMost) {
        const std::string text = csv_.getData(row, col);
        char* end = nullptr;
        const double value = std::strtod(text.c_str(), &end);
        if (text.empty() || *end != '\0' || !isDigitStart(text)) {
            problem(row, col, "a decimal number expected, found " + quoted(text));
            return std::nullopt;
        }
        if (!(value >= atLeast && value <= atMost)) {
            problem(row, col,
                    "value " + quoted(text) + " is outside " + trimmed(atLeast) + " to " + trimmed(atMost));
            return std::nullopt;
        }
        return value;
    }

    std::optional<bool> flagCell(int row, int col) {
        const std::string text = csv_.getData(row, col);
        if (text == "1") return true;
        if (text == "0") return false;
        problem(row, col, "a flag \"0\" or \"1\" expected, found " + quoted(text));
        return std::nullopt;
    }

    std::optional<std::string> nameCell(int row, int col) {
        const std::string text = csv_.getData(row, col);
        const bool plain = !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
            return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
        });
        if (!plain) {
            problem(row, col, "a name of letters, digits, '_' or '-' expected, found " + quoted(text));
            return std::nullopt;
        }
        return text;
    }

private:
    static bool isDigitStart(const std::string& text) {
        const std::size_t i = (text[0] == '-') ? 1 : 0;
        return i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]));
    }

    static std::string trimmed(double value) {
        std::string text = std::to_string(value);
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
        return text;
    }

    std::string file_;
    LintReport& report_;
    CSVFile csv_;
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
    t.expectDataRows(MONSTER_TYPE_COUNT);
    const int rows = std::min(t.csv().getRowCount() - 1, MONSTER_TYPE_COUNT);
    for (int kind = 0; kind < rows; ++kind) {
        const int row = kind + 1;
        t.expectColumns(row, MONSTER_COLUMN_COUNT);
        t.intCell(row, MONSTER_COL_LIFE, 1);
        t.intCell(row, MONSTER_COL_DAMAGE, 0);
        t.intCell(row, MONSTER_COL_WALK_TIME, 1);
        t.intCell(row, MONSTER_COL_SCORE, 0);
        t.intCell(row, MONSTER_COL_FIRE_ANIM, 0);
        const std::optional<bool> boss = t.flagCell(row, MONSTER_COL_IS_BOSS);
        const std::optional<bool> flying = t.flagCell(row, MONSTER_COL_IS_FLYING);
        kinds[static_cast<std::size_t>(kind)] = {boss.has_value() && flying.has_value(), boss.value_or(false),
                                                 flying.value_or(false)};

        if (const std::optional<std::string> armature = t.nameCell(row, MONSTER_COL_ARMATURE)) {
            checkArmatureDescribed(assetsDir, *armature, row, MONSTER_COL_ARMATURE, report);
        }
        const std::string death = t.csv().getData(row, MONSTER_COL_DEATH_ARMATURE);
        if (death != NO_DEATH_ARMATURE) {
            if (std::none_of(PRELOADED_DEATH_ARMATURES.begin(), PRELOADED_DEATH_ARMATURES.end(),
                             [&](const char* name) { return death == name; })) {
                t.problem(row, MONSTER_COL_DEATH_ARMATURE,
                          "death armature " + quoted(death) + " is not preloaded: use \"0\", \"die_zombie\", " +
                              "\"die_water\" or \"die_ghost\"");
            } else {
                checkArmatureDescribed(assetsDir, death, row, MONSTER_COL_DEATH_ARMATURE, report);
            }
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
    t.expectDataRows(MONSTER_TYPE_COUNT);
    const int rows = std::min(t.csv().getRowCount() - 1, MONSTER_TYPE_COUNT);
    for (int row = 1; row <= rows; ++row) {
        t.expectColumns(row, MONSTER_POS_COLUMN_COUNT);
        for (int col = MONSTER_POS_COL_FIRST; col < MONSTER_POS_COLUMN_COUNT; ++col) {
            t.intCell(row, col, -MONSTER_LARGEST_OFFSET, MONSTER_LARGEST_OFFSET);
        }
    }
}

void checkLevels(const std::string& assetsDir, const KindTable& kinds, LintReport& report) {
    TableLint t(assetsDir, LevelDataPath, report);
    if (!t.loaded()) return;
    t.expectDataRows(CAMPAIGN_LEVEL_COUNT);
    const int rows = std::min(t.csv().getRowCount() - 1, CAMPAIGN_LEVEL_COUNT);
    std::array<std::vector<MONSTER_TYPE>, CAMPAIGN_LEVEL_COUNT> listed;
    for (int level = 0; level < rows; ++level) {
        const int row = level + 1;
        t.expectColumns(row, LEVEL_COL_FIRST_KIND + MONSTER_TYPE_COUNT);
        const std::optional<int> waves = t.intCell(row, LEVEL_COL_WAVES, 1, LEVEL_MAX_WAVES);
        const std::optional<int> fewest = t.intCell(row, LEVEL_COL_MIN_MONSTERS, 1, LEVEL_MAX_WAVE_MONSTERS);
        const std::optional<int> most = t.intCell(row, LEVEL_COL_MAX_MONSTERS, 1, LEVEL_MAX_WAVE_MONSTERS);
        if (fewest && most && *most < *fewest) {
            t.problem(row, LEVEL_COL_MAX_MONSTERS, "most monsters of a wave is below the fewest");
        }
        std::vector<MONSTER_TYPE>& kindsOfLevel = listed[static_cast<std::size_t>(level)];
        for (MONSTER_TYPE kind = 0; kind < MONSTER_TYPE_COUNT; ++kind) {
            const int col = LEVEL_COL_FIRST_KIND + kind;
            if (t.flagCell(row, col).value_or(false)) {
                kindsOfLevel.push_back(kind);
                if (kinds[static_cast<std::size_t>(kind)].isBoss) {
                    t.problem(row, col, kindName(kind) + " is a boss: bosses come by themselves, not in waves");
                }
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
        if (waves && fewest && *waves * *fewest < mostDragons) {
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
    t.expectDataRows(GUN_TABLE_ROWS);
    const int rows = std::min(t.csv().getRowCount() - 1, GUN_TABLE_ROWS);
    for (int row = 1; row <= rows; ++row) {
        t.expectColumns(row, GUN_COLUMN_COUNT);
        t.intCell(row, GUN_COL_DAMAGE, 1);
        t.intCell(row, GUN_COL_SPREAD, 0, GUN_LARGEST_REACH);
        t.intCell(row, GUN_COL_SHOTS_PER_MINUTE, 1);
        t.intCell(row, GUN_COL_INNER_WIDTH, 1, GUN_LARGEST_REACH);
        t.intCell(row, GUN_COL_INNER_HEIGHT, 1, GUN_LARGEST_REACH);
        t.intCell(row, GUN_COL_OUTER_WIDTH, 0, GUN_LARGEST_REACH);
        t.intCell(row, GUN_COL_OUTER_HEIGHT, 0, GUN_LARGEST_REACH);
    }
}

// One block of level rows: `valueFloor` for column 2, then `areaColumns` size cells (2 or 4) above 0.
struct EquipBlock {
    int rows;
    int areaColumns;
    int valueFloor;
};

void checkEquipFile(const std::string& assetsDir, const char* file, const std::vector<EquipBlock>& blocks,
                    LintReport& report) {
    TableLint t(assetsDir, file, report);
    if (!t.loaded()) return;
    int expected = 0;
    for (const EquipBlock& block : blocks) expected += block.rows;
    t.expectDataRows(expected);
    int row = 1;
    for (const EquipBlock& block : blocks) {
        for (int i = 0; i < block.rows; ++i, ++row) {
            if (row >= t.csv().getRowCount()) return;
            t.expectColumns(row, EQUIP_COL_VALUE + 1 + block.areaColumns);
            t.intCell(row, EQUIP_COL_VALUE, block.valueFloor);
            for (int col = EQUIP_COL_WIDTH; col < EQUIP_COL_WIDTH + block.areaColumns; ++col) {
                t.intCell(row, col, 1);
            }
        }
    }
}

void checkDropRates(const std::string& assetsDir, LintReport& report) {
    TableLint t(assetsDir, DropRatePath, report);
    if (!t.loaded()) return;
    if (t.csv().getRowCount() != DROP_ROW_COUNT) {
        t.problem(std::min(t.csv().getRowCount(), DROP_ROW_COUNT), 0,
                  std::to_string(DROP_ROW_COUNT) + " rows expected (headings included), found " +
                      std::to_string(t.csv().getRowCount()));
    }
    const auto has = [&](int row) { return row < t.csv().getRowCount(); };
    if (has(DROP_ROW_BONUS_MONSTERS)) t.intCell(DROP_ROW_BONUS_MONSTERS, DROP_COL_BONUS_MONSTERS, 0);
    if (has(DROP_ROW_COINS)) {
        for (int col = 1; col <= 3; ++col) t.intCell(DROP_ROW_COINS, col, 1);
    }
    for (int row = DROP_ROW_FIRST_GUN; row < DROP_ROW_FIRST_GUN + GUN_TYPE_COUNT - 1 && has(row); ++row) {
        t.realCell(row, 1, 0.0, 1.0);
        t.realCell(row, 2, 0.0, 1.0);
    }
    for (int row = DROP_ROW_FIRST_EQUIP; row < DROP_ROW_FIRST_EQUIP + vk::PROP_KIND_COUNT && has(row); ++row) {
        t.realCell(row, 1, 0.0, 1.0);
        t.realCell(row, 2, 0.0, 1.0);
        t.intCell(row, 3, 1);
    }
    if (has(DROP_ROW_CHANCES)) {
        for (int col = 1; col <= 4; ++col) t.realCell(DROP_ROW_CHANCES, col, 0.0, 0.5);
    }
    if (has(DROP_ROW_ENDLESS)) {
        const std::optional<double> origin = t.realCell(DROP_ROW_ENDLESS, 1, 0.0, 0.5);
        const std::optional<double> lowest = t.realCell(DROP_ROW_ENDLESS, 2, 0.0, 0.5);
        t.intCell(DROP_ROW_ENDLESS, 3, 1);
        t.realCell(DROP_ROW_ENDLESS, 4, 0.0, 0.5);
        if (origin && lowest && *lowest > *origin) {
            t.problem(DROP_ROW_ENDLESS, 2, "the lowest endless chance is above the starting chance");
        }
    }
    if (has(DROP_ROW_BLOOD_PILL)) {
        t.realCell(DROP_ROW_BLOOD_PILL, 1, 0.0, 1.0);
        t.realCell(DROP_ROW_BLOOD_PILL, 2, 0.0, 1.0);
        t.intCell(DROP_ROW_BLOOD_PILL, 3, 0);
    }
}

}  // namespace

void lintTables(const std::string& assetsDir, LintReport& report) {
    const KindTable kinds = checkMonsters(assetsDir, report);
    checkMonsterPositions(assetsDir, report);
    checkLevels(assetsDir, kinds, report);
    checkGuns(assetsDir, report);
    checkEquipFile(assetsDir, AttackEquipsDataPath,
                   {{EXPLODER_LV_CNT, 4, 1},
                    {MOLOTOV_LV_CNT, 2, 1},
                    {ICE_LV_CNT, 2, 1},
                    {GAS_CYLINDER_LV_CNT, 2, 1},
                    {ARROW_RAIN_LV_CNT, 0, 1},
                    {STOP_SIGN_LV_CNT, 0, 1},
                    {LIGHTING_LV_CNT, 0, 1}},
                   report);
    checkEquipFile(assetsDir, DefenseEquipsDataPath,
                   {{ROCK_LV_CNT, 0, 1}, {PLATE_LV_CNT, 0, 1}, {MISSILE_LV_CNT, 4, 1}, {FENCE_LV_CNT, 0, 1},
                    {MINE_LV_CNT, 4, 1}},
                   report);
    checkDropRates(assetsDir, report);
}

}  // namespace vk
