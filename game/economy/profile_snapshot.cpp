/*
 * Compares the store with a new profile by rendering both as text, catalogue key by catalogue key,
 * and converts the resulting map to lines and back. The two renderers must format a type alike, or
 * unchanged keys would show up as differences.
 */
#include "game/economy/profile_snapshot.h"

#include <sstream>

#include "engine/base/settings.h"
#include "game/economy/profile_catalogue.h"

namespace vk::profile {
namespace {

std::string newProfileText(const ProfileKeyInfo& info) {
    // A key not written at first run is absent from a new profile, so its fallback is what a read
    // would give.
    const int value = info.writtenAtFirstRun ? info.firstRunValue : info.fallback;
    switch (info.type) {
        case ProfileValueType::Int: return std::to_string(value);
        case ProfileValueType::Bool: return value ? "1" : "0";
        case ProfileValueType::String: return {};
    }
    return {};
}

std::string storedText(const ProfileKeyInfo& info) {
    const auto& store = engine::Settings::instance();
    switch (info.type) {
        case ProfileValueType::Int: return std::to_string(store.getInt(info.key, info.fallback));
        case ProfileValueType::Bool: return store.getBool(info.key, info.fallback != 0) ? "1" : "0";
        case ProfileValueType::String: return store.getString(info.key);
    }
    return {};
}

}  // namespace

ProfileText differencesFromNewProfile() {
    ProfileText changed;
    for (const ProfileKeyInfo& info : profileCatalogue()) {
        const std::string value = storedText(info);
        if (value != newProfileText(info)) changed[info.key] = value;
    }
    return changed;
}

std::string profileTextLines(const ProfileText& values) {
    std::string text;
    for (const auto& [key, value] : values) text += key + "=" + value + "\n";
    return text;
}

ProfileText parseProfileTextLines(const std::string& text) {
    ProfileText values;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // Splits at the first '=', so values may hold more; a repeated key keeps its last value.
        const auto eq = line.find('=');
        if (eq == std::string::npos || eq == 0) continue;
        values[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return values;
}

}  // namespace vk::profile
