// Small data files for the table tests, written into the test's writable directory, which the engine
// fixture puts first on the search path (so they shadow the shipped tables of the same name).
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

namespace vktest {

inline void writeDataFile(const std::string& dir, const std::string& name, const std::string& text) {
    const std::filesystem::path path = std::filesystem::path(dir) / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

}  // namespace vktest
