/*
 * Stores the current profile, as its differences from a new one, in one text file per battle, and
 * reads a directory of such files back into a map. The file name carries the battle name, so
 * writer and reader must agree on the extension.
 */
#include "host/balance/profile_snapshots.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/base/log.h"

namespace balance {

namespace fs = std::filesystem;

void writeFirstSnapshot(const std::string& dir, const std::string& battleName) {
    const fs::path file = fs::path(dir) / (battleName + ".profile");
    std::error_code ec;
    // The first snapshot wins, so a battle played again later does not replace the profile it was
    // first met with.
    if (fs::exists(file, ec)) return;
    fs::create_directories(dir, ec);
    std::ofstream out(file, std::ios::binary);
    out << vk::profile::profileTextLines(vk::profile::differencesFromNewProfile());
    if (!out) engine::log("balance: cannot write the profile snapshot %s", file.c_str());
}

std::map<std::string, ProfileValues> readSnapshots(const std::string& dir) {
    std::map<std::string, ProfileValues> snapshots;
    std::error_code ec;
    // With the error code, a directory that cannot be opened gives an empty map instead of an
    // exception.
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        if (entry.path().extension() != ".profile") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        snapshots[entry.path().stem().string()] = vk::profile::parseProfileTextLines(text.str());
    }
    return snapshots;
}

}  // namespace balance
