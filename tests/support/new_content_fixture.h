// A copy of the shipped assets with what the designers' guides in assets/Data/README.md add, step by
// step: a new monster kind (26, a frost goblin that borrows the goblin's armature in its own tint and
// size) and a fifth chapter of five levels that sends it, made from chapter 4's rows.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace vktest {

inline constexpr int kNewKind = 26;

namespace newcontent {

inline std::vector<std::string> readLines(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

inline void writeLines(const std::filesystem::path& file, const std::vector<std::string>& lines) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    for (const auto& line : lines) out << line << '\n';
}

}  // namespace newcontent

// Copies `assets` into `dir` (replacing it) and adds the kind and the chapter; returns `dir`.
inline std::string assetsWithNewContent(const std::string& assets, const std::string& dir) {
    namespace fs = std::filesystem;
    using newcontent::readLines;
    using newcontent::writeLines;
    fs::remove_all(dir);
    fs::copy(assets, dir, fs::copy_options::recursive);
    const fs::path data = fs::path(dir) / "Data";

    // Add a monster kind: a row at the end of Monsters.csv and of MonstersPositions.csv.
    auto monsters = readLines(data / "Monsters.csv");
    monsters.push_back("26,frost goblin,650,55,15,0,Goblin,0,0,28,2,80c0ff,120");
    writeLines(data / "Monsters.csv", monsters);
    auto positions = readLines(data / "MonstersPositions.csv");
    positions.push_back("26,frost goblin,0,156,0,12,-24,72,0,72");
    writeLines(data / "MonstersPositions.csv", positions);

    // Its column in Levels.csv, and a chapter: five rows after the last.
    auto levels = readLines(data / "Levels.csv");
    levels[0] += ",k26_frost_goblin";
    for (std::size_t row = 1; row < levels.size(); ++row) levels[row] += ",0";
    for (int level = 1; level <= 5; ++level) {
        std::string row = levels[static_cast<std::size_t>(15 + level)];   // 4-1 … 4-5
        row.replace(0, row.find(','), "5-" + std::to_string(level));
        row.replace(row.size() - 1, 1, "1");
        levels.push_back(row);
    }
    writeLines(data / "Levels.csv", levels);
    return dir;
}

}  // namespace vktest
