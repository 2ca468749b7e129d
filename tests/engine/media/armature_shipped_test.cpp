/*
 * Checks the armature descriptions in the assets folder against what the game asks of them,
 * without creating an armature or running a scene. Files go straight through the parser, and the
 * result is searched for movements and bones. The monster list comes from the data table, where a
 * row's position is its kind; the other names are written out here. A movement whose end the game
 * waits for must also be free of looping and have a length above zero, since a looping one would
 * not complete by itself.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/media/armature_data.h"
#include "engine/media/armature_data_cache.h"
#include "tests/support/engine_fixture.h"

namespace {

namespace fs = std::filesystem;

// Gives an empty string when the file cannot be opened, so the callers' checks on the number of
// entries are what reveal a missing list.
std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

fs::path armaturesDir() { return fs::path(vktest::assetsDir()) / "armatures"; }

// Null means either that there is no such file or that the parser found nothing usable. The notes
// may be null when the caller does not want them, and stay as they were if the file is missing.
std::shared_ptr<const engine::ArmatureData> parseShipped(const std::string& name, std::vector<std::string>* notes) {
    const fs::path path = armaturesDir() / (name + ".json");
    if (!fs::is_regular_file(path)) return nullptr;
    engine::ArmatureParseResult result =
        engine::parseArmatureData(name, readText(path), engine::ArmatureDataCache::descriptionPathFor(name));
    if (notes) *notes = result.notes;
    return result.data;
}

// Cells 6 and 7 of each monster row: the kind's armature and its death armature ("0" for none).
std::vector<std::pair<std::string, std::string>> monsterArmatures() {
    std::vector<std::pair<std::string, std::string>> kinds;
    std::istringstream rows(readText(fs::path(vktest::assetsDir()) / "Data" / "Monsters.csv"));
    std::string row;
    // The first row holds the column titles.
    std::getline(rows, row);
    while (std::getline(rows, row)) {
        std::vector<std::string> cells;
        std::istringstream in(row);
        // Splits at each comma and knows nothing of quotes, so the table must not have a comma
        // inside a cell before the two that are read.
        for (std::string cell; std::getline(in, cell, ',');) cells.push_back(cell);
        // Cell 7 exists from eight cells on. Shorter rows are left out, which would shift the
        // kinds after them; the caller's check on the total guards against that.
        if (cells.size() > 7) kinds.emplace_back(cells[6], cells[7]);
    }
    return kinds;
}

// What one armature must offer. The braces in the tables below fill the lists in this order, so
// {{"idle"}, {}, {"effect"}} asks for "idle" to exist, for no bones, and for "effect" to end.
struct Needs {
    std::vector<std::string> movements = {};
    std::vector<std::string> bones = {};
    std::vector<std::string> once = {};   // movements whose completion the game waits for
};

// Checks one armature against its needs. The fatal assertions leave just this function, so a
// caller looping over many armatures still gets to the rest.
void expectNeeds(const std::string& name, const Needs& needs) {
    SCOPED_TRACE(name);
    const auto data = parseShipped(name, nullptr);
    ASSERT_NE(data, nullptr) << "no usable armatures/" << name << ".json";
    for (const std::string& m : needs.movements) EXPECT_NE(data->movement(m), nullptr) << "movement " << m;
    for (const std::string& b : needs.bones) EXPECT_GE(data->boneIndex(b), 0) << "bone " << b;
    for (const std::string& m : needs.once) {
        const engine::MovementData* movement = data->movement(m);
        // Has to stop here when the movement is missing, as the next lines read through the
        // pointer.
        ASSERT_NE(movement, nullptr) << "movement " << m;
        // A looping movement reports the end of a round but not completion, so code waiting for it
        // would wait for good.
        EXPECT_FALSE(movement->loop) << m << " must end by itself";
        EXPECT_GT(movement->duration, 0) << m;
    }
}

// The parser skips bad parts with a note and carries on; for shipped files any such note is a
// failure.
TEST(ArmatureShippedTest, EveryDescriptionParsesCleanly) {
    int count = 0;
    for (const auto& entry : fs::directory_iterator(armaturesDir())) {
        if (entry.path().extension() != ".json") continue;
        ++count;
        const std::string name = entry.path().stem().string();
        std::vector<std::string> notes;
        const auto data = parseShipped(name, &notes);
        EXPECT_NE(data, nullptr) << name;
        for (const std::string& note : notes) ADD_FAILURE() << note;
        // The failure is already recorded, and the checks below need the data.
        if (!data) continue;
        EXPECT_GT(data->restBounds.size.width, 0) << name;
        EXPECT_GT(data->restBounds.size.height, 0) << name;
        EXPECT_FALSE(data->movements.empty()) << name;
    }
    // Without this, a folder with no descriptions would pass.
    EXPECT_GT(count, 0);
}

// Looks just for the file behind each listed name; whether it parses is the previous test's
// concern. Blank lines are allowed.
TEST(ArmatureShippedTest, EveryNameTheDataListsIsDescribed) {
    std::istringstream names(readText(armaturesDir() / "NAMES.txt"));
    int listed = 0;
    for (std::string name; std::getline(names, name);) {
        if (name.empty()) continue;
        ++listed;
        EXPECT_TRUE(fs::is_regular_file(armaturesDir() / (name + ".json"))) << name;
    }
    EXPECT_GT(listed, 0);
}

// Builds the needs of a kind from a common base plus its exceptions. Kind 4, for example, needs
// "walk" and "attack" to exist, and "die" and "underBossCall" to end.
TEST(ArmatureShippedTest, MonstersHaveTheMovementsAndBonesTheirKindUses) {
    const auto kinds = monsterArmatures();
    // Fatal because the loop below indexes the rows by kind.
    ASSERT_EQ(kinds.size(), 26u);
    // These kinds have four numbered attacks in place of the single "attack".
    const std::set<int> boars{10, 23};
    for (int kind = 0; kind < 26; ++kind) {
        Needs needs;
        needs.movements = {"walk"};
        if (!boars.count(kind)) needs.movements.push_back("attack");
        // For kind 8 it is the attack that has to end, and "die" is not asked for.
        needs.once = {kind == 8 ? "attack" : "die"};
        if (kind == 3) needs.once.push_back("down");
        if (kind == 5 || kind == 6) needs.once.push_back("howl");
        if (kind == 4 || kind == 15 || kind == 24) needs.once.push_back("underBossCall");
        if (kind == 7) needs.bones = {"Layer1"};
        if (boars.count(kind)) {
            needs.bones = {"Layer3"};
            for (const char* m : {"attack1", "attack2", "attack3", "attack4"}) needs.once.push_back(m);
        }
        expectNeeds(kinds[static_cast<std::size_t>(kind)].first, needs);
        // A death armature plays one movement, so "die" is its whole need.
        if (kinds[static_cast<std::size_t>(kind)].second != "0") {
            expectNeeds(kinds[static_cast<std::size_t>(kind)].second, {{}, {}, {"die"}});
        }
    }
    expectNeeds("SnakeBlack", {{"walk", "attack"}, {}, {"die"}});
}

// The table pairs names used outside the monster rows with their needs. A name or movement that
// the game starts to use belongs here too, or its absence goes unnoticed.
TEST(ArmatureShippedTest, EveryOtherArmatureTheGameNamesHasItsMovements) {
    std::map<std::string, Needs> table = {
        {"Loading", {{"walk"}}},
        {"Guidefinger", {{"tap", "drag_drop", "drag_shop"}}},
        {"Firefly", {{"Animation1"}}},
        {"fly", {{"Animation1"}}},
        {"smoke_hot", {{"Animation1"}}},
        {"QINGYAN", {{"YAN"}}},
        {"smoke_01", {{}, {}, {"Animation1"}}},
        {"Double", {{}, {}, {"Animation1"}}},
        {"Gold", {{"Animation1"}}},
        {"mine_effect", {{"idle"}, {}, {"effect"}}},
        {"missile_effect", {{"walk"}, {}, {"attack1", "attack2"}}},
        {"Exploder", {{}, {}, {"die"}}},
        {"gas_cylinder", {{"Animation1"}}},
        {"Gas_cylinder_drop", {{}, {}, {"gas_cylinder_drop"}}},
        {"flame", {{"flame1", "flame2"}}},
        {"arrow", {{"Animation1"}}},
        {"lightningAnimation", {{"Animation1"}}},
        {"fire", {{"minifire", "bigfire"}}},
        {"snow_effect", {{}, {}, {"effect_2s", "effect_3s", "effect_4s", "effect_5s", "effect_6s"}}},
        {"fire_ball", {{"walk"}, {}, {"attack"}}},
        {"PoisonAttack", {{"walk"}, {}, {"attack"}}},
        {"ice", {{"Animation1"}}},
        {"RockBoom", {{"walk"}, {}, {"die"}}},
        {"Banana", {{}, {}, {"banana"}}},
        {"Box", {{"walk"}, {}, {"die"}}},
        {"EggsSpider", {{}, {}, {"walk", "die"}}},
        {"X2Animation", {{"Animation1"}}},
        {"HomeAmmo", {{}, {}, {"appear", "shake1", "shake2", "shake3", "shake4"}}},
        {"HomeAmmo_CN", {{}, {}, {"appear", "shake1", "shake2", "shake3", "shake4"}}},
        {"tophomebtnAnimation", {{"Animation1"}}},
        {"tophomebtnCNAnimation", {{"Animation1"}}},
        {"training", {{}, {}, {"reward"}}},
        {"rate", {{"Animation1"}}},
        {"loadwordAnimation", {{"Animation1"}}},
        {"Car", {{}, {}, {"cargood", "cardamage", "defendcargood", "defendcardamage"}}},
        {"WinDecoration", {{"yingyin"}}},
        {"WildBoarZombie", {{"walk"}}},
    };
    // These have to walk and nothing more is asked of them here.
    for (const char* walker : {"IceDragon", "FieryDragon", "LittleZombie", "FemaleZombie", "wolf", "CrowZombie",
                               "LittleDryad", "Orangutan", "WildBoar", "Eagle"}) {
        table[walker] = {{"walk"}};
    }
    Needs hero;
    // For gun 1 this asks for "gun1wait" to exist, and for "gun1", "gun1Throw" and "gun1reload" to
    // end; guns 2 to 6 follow the same pattern.
    for (int gun = 1; gun <= 6; ++gun) {
        const std::string n = std::to_string(gun);
        hero.movements.push_back("gun" + n + "wait");
        for (const char* suffix : {"", "Throw", "reload"}) hero.once.push_back("gun" + n + suffix);
    }
    table["Hero"] = hero;
    for (const auto& [name, needs] : table) expectNeeds(name, needs);
}

// The number in the movement's name is its length in seconds: "effect_2s" must last 2 s, and so on
// up to 6.
TEST(ArmatureShippedTest, IceLastsAsLongAsTheFreeze) {
    const auto data = parseShipped("snow_effect", nullptr);
    ASSERT_NE(data, nullptr);
    for (int seconds = 2; seconds <= 6; ++seconds) {
        const engine::MovementData* m = data->movement("effect_" + std::to_string(seconds) + "s");
        ASSERT_NE(m, nullptr);
        EXPECT_FLOAT_EQ(m->duration, static_cast<float>(seconds));
    }
}

}  // namespace
