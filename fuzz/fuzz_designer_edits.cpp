// What a designer's slip can do: the input is a list of edits to the shipped tables and descriptions
// (a cell replaced by an extreme, negative, empty, huge or non-UTF-8 value, a row dropped or doubled, a
// tip's text replaced, a number of an armature description replaced), then a short seeded battle on the
// edited data. Every table goes through the loaders' checks, so no edit may reach undefined behaviour.
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/random.h"
#include "engine/scene/director.h"
#include "fuzz/fuzz_engine.h"
#include "game/app/app_delegate.h"
#include "game/battle/battle_factory.h"
#include "game/monsters/level_playability.h"
#include "game/monsters/monster_table.h"

namespace {

// The position in this list is what the input's bytes select, so reordering or adding entries
// makes saved inputs edit other files. The extension picks the editor: .csv goes to editTable, the
// rest to editText.
constexpr std::array<const char*, 9> kFiles = {
    "Data/Levels.csv",       "Data/Monsters.csv",      "Data/MonstersPositions.csv",
    "Data/Guns.csv",         "Data/AttackEquips.csv",  "Data/DefenceEquips.csv",
    "Data/probability.csv",  "fonts/strings.xml",      "armatures/Bee.json",
};

// The values a slip puts into a cell.
const std::array<std::string, 14> kValues = {
    "", "0", "-1", "2147483648", "-2147483648", "99999999999999999999", "-0.3", "1e999", "nan",
    std::string(1 << 16, '9'), "\xff\xfe", "\"", "x", "1,2",
};

// Reads a file on first use and keeps it for the whole process, so edits must be made on copies.
// The returned reference stays valid as more files are added, since std::map does not move its
// elements.
const std::string& shipped(const char* file) {
    static std::map<std::string, std::string> texts;
    auto found = texts.find(file);
    if (found == texts.end()) {
        std::ifstream in(std::filesystem::path(VK_FUZZ_ASSETS_DIR) / file, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        found = texts.emplace(file, bytes.str()).first;
    }
    return found->second;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Ends the last line with a newline even if the file had none.
std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

void editTable(std::vector<std::string>& lines, FuzzedDataProvider& in) {
    if (lines.empty()) return;
    const std::size_t row = in.ConsumeIntegralInRange<std::size_t>(0, lines.size() - 1);
    switch (in.ConsumeIntegralInRange(0, 2)) {
        case 0: {
            std::vector<std::string> cells;
            std::istringstream split(lines[row]);
            for (std::string cell; std::getline(split, cell, ',');) cells.push_back(cell);
            // One past the last cell is allowed: for a,b,c column 3 makes the row a,b,c,value. It
            // also covers an empty row, which splits into no cells, and a trailing comma, whose
            // empty cell getline does not report.
            const std::size_t col = in.ConsumeIntegralInRange<std::size_t>(0, cells.size());
            cells.resize(std::max(cells.size(), col + 1));
            // Written without quoting, so the value 1,2 becomes two cells and shifts those after
            // it.
            cells[col] = kValues[in.ConsumeIntegralInRange<std::size_t>(0, kValues.size() - 1)];
            std::string line;
            for (std::size_t i = 0; i < cells.size(); ++i) line += (i ? "," : "") + cells[i];
            lines[row] = line;
            break;
        }
        case 1: lines.erase(lines.begin() + static_cast<long>(row)); break;
        default: lines.insert(lines.begin() + static_cast<long>(row), lines[row]); break;
    }
}

// Replaces the n-th run of digits (a number of a description, a tip's text in the dictionary).
void editText(std::string& text, FuzzedDataProvider& in, bool xml) {
    const std::string marker = xml ? "<string>" : "0123456789";
    std::vector<std::size_t> starts;
    for (std::size_t at = xml ? text.find(marker) : text.find_first_of(marker); at != std::string::npos;) {
        starts.push_back(xml ? at + marker.size() : at);
        // In x:12,y:3 the runs start at 2 and 7: the search skips to the end of 12 before looking
        // for a digit again. A sign or point is no digit, so -1.5 holds two runs, 1 and 5.
        at = xml ? text.find(marker, at + 1) : text.find_first_of(marker, text.find_first_not_of(marker, at));
    }
    if (starts.empty()) return;
    const std::size_t start = starts[in.ConsumeIntegralInRange<std::size_t>(0, starts.size() - 1)];
    const std::size_t end = xml ? text.find('<', start) : text.find_first_not_of(marker, start);
    text.replace(start, (end == std::string::npos ? text.size() : end) - start,
                 kValues[in.ConsumeIntegralInRange<std::size_t>(0, kValues.size() - 1)]);
}

}  // namespace

// Applies the edits in memory, writes the files, loads them and plays, then clears what was loaded
// for the next input. Once the bytes run out each choice falls to its minimum, so an empty input
// picks the tutorial on the shipped data.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vkfuzz::setUpEngine();
    FuzzedDataProvider in(data, size);
    std::map<std::string, std::string> edited;
    for (int edits = in.ConsumeIntegralInRange(1, 6); edits > 0 && in.remaining_bytes() > 0; --edits) {
        const char* file = kFiles[in.ConsumeIntegralInRange<std::size_t>(0, kFiles.size() - 1)];
        // The first edit of a file starts from the shipped text; later ones build on the earlier.
        std::string& text = edited.emplace(file, shipped(file)).first->second;
        const std::string name = file;
        if (name.ends_with(".csv")) {
            std::vector<std::string> lines = linesOf(text);
            editTable(lines, in);
            text = joined(lines);
        } else {
            editText(text, in, name.ends_with(".xml"));
        }
    }
    // Untouched files are written too, which undoes the edits of the previous input.
    for (const char* file : kFiles) {
        const auto found = edited.find(file);
        const std::string& text = found == edited.end() ? shipped(file) : found->second;
        vkfuzz::writeFile(file, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    }

    AppDelegate::loadDataFromFiles();
    const int chapter = in.ConsumeIntegralInRange(0, 4);   // 0: the tutorial
    const int level = in.ConsumeIntegralInRange(1, 5);
    const bool endless = chapter > 0 && in.ConsumeBool();
    const int choice = endless ? -1 : level;
    // Chapter 4 counts as 3 in endless play: the check gets 3 and the scene index 2, as scene
    // indices start at 0.
    if (vk::unplayableChoiceReason(endless ? std::min(chapter, 3) : chapter, chapter == 0 ? 0 : choice).empty()) {
        // The same seed each time, so a failing input can be replayed.
        engine::Random::seed(1);
        vkfuzz::freshScene();
        engine::Scene* battle = nullptr;
        if (chapter == 0) {
            battle = vk::tutorialBattleScene();
        } else if (endless) {
            battle = vk::endlessBattleScene(std::min(chapter, 3) - 1);
        } else {
            battle = vk::battleScene(static_cast<unsigned>(chapter - 1), static_cast<unsigned>(level - 1));
        }
        if (battle) {
            engine::Director::instance().replaceScene(battle);
            vkfuzz::drawFrames(180);
        }
        // Comes before the tables are freed, as the battle was built from them.
        engine::Director::instance().reset();
    }
    AppDelegate::freeLoadedDataFromFiles();
    vk::forgetMonsterTableText();
    return 0;
}
