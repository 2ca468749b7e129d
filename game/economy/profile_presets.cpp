/*
 * Turns KEY=VALUE text into typed store writes, and the store back into such text. Checking and
 * applying share the same split and value readers, so a setting is judged by the rules that later
 * convert it. Applying repeats the check itself, so callers need not check first.
 */
#include "game/economy/profile_presets.h"

#include "engine/base/log.h"
#include "engine/base/settings.h"
#include "game/economy/profile_catalogue.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <optional>

namespace vk {
namespace {

struct Setting {
    const ProfileKeyInfo* info = nullptr;
    std::string value;
};

// Splits at the first '=', so the value may contain more of them: a=b=c gives key a and value b=c.
// An unknown key still returns a Setting, with a null info, which lets the caller tell it from a
// missing '='.
std::optional<Setting> split(const std::string& keyValue) {
    const auto eq = keyValue.find('=');
    if (eq == std::string::npos) return std::nullopt;
    return Setting{findProfileKey(keyValue.substr(0, eq)), keyValue.substr(eq + 1)};
}

std::optional<int> readInt(const std::string& text) {
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    // strtol sets errno on overflow but never clears it, so an old ERANGE would refuse a good
    // number.
    errno = 0;
    const long value = std::strtol(text.c_str(), &end, 10);
    // The whole text must be consumed, so 12x is refused; the int bounds matter where long is
    // wider than int.
    if (!end || *end != '\0' || errno == ERANGE || value < INT_MIN || value > INT_MAX) return std::nullopt;
    return static_cast<int>(value);
}

std::optional<bool> readBool(const std::string& text) {
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    return std::nullopt;
}

}  // namespace

std::string checkProfileSetting(const std::string& keyValue) {
    const std::optional<Setting> setting = split(keyValue);
    if (!setting) return "\"" + keyValue + "\" is not KEY=VALUE";
    const std::string key = keyValue.substr(0, keyValue.find('='));
    if (!setting->info) return "\"" + key + "\" is no profile key";
    switch (setting->info->type) {
        case ProfileValueType::Int:
            if (!readInt(setting->value)) return "profile key \"" + key + "\" takes a whole number, not \"" + setting->value + "\"";
            break;
        case ProfileValueType::Bool:
            if (!readBool(setting->value)) return "profile key \"" + key + "\" takes true or false, not \"" + setting->value + "\"";
            break;
        case ProfileValueType::String:
            break;
    }
    return {};
}

void applyProfileSetting(const std::string& keyValue, bool quietly) {
    if (const std::string problem = checkProfileSetting(keyValue); !problem.empty()) {
        engine::log("profile: %s; not written", problem.c_str());
        return;
    }
    // The check above has passed, so the split, the info pointer and the value readers below all
    // hold a result to dereference.
    const Setting setting = *split(keyValue);
    auto& store = engine::Settings::instance();
    switch (setting.info->type) {
        case ProfileValueType::Int: store.setInt(setting.info->key, *readInt(setting.value)); break;
        case ProfileValueType::Bool: store.setBool(setting.info->key, *readBool(setting.value)); break;
        case ProfileValueType::String: store.setString(setting.info->key, setting.value); break;
    }
    if (!quietly) engine::log("profile: %s set to %s", setting.info->key, setting.value.c_str());
}

std::vector<std::string> profileSnapshot() {
    const auto& store = engine::Settings::instance();
    std::vector<std::string> values;
    for (const ProfileKeyInfo& info : profileCatalogue()) {
        std::string value;
        switch (info.type) {
            case ProfileValueType::Int: value = std::to_string(store.getInt(info.key, info.fallback)); break;
            // Written as 1 or 0, both of which readBool takes back.
            case ProfileValueType::Bool: value = store.getBool(info.key, info.fallback != 0) ? "1" : "0"; break;
            case ProfileValueType::String: value = store.getString(info.key); break;
        }
        values.push_back(std::string(info.key) + "=" + value);
    }
    return values;
}

}  // namespace vk
