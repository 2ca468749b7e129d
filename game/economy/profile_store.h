// ProfileStore: the one way to the stored player values for the files outside the profile's own folder:
// flags, counters and texts by key (profile_keys.h), and the store file the launcher opens. The profile's
// encodings (profile.h) stay the way to every value that has one; this is for the plain flags and counters.
// Behind it is the engine's settings store; no file of game/ outside economy/ reaches that store itself (a
// test keeps it so), so a new storage only changes this folder.
#pragma once

#include <string>

namespace vk {

class ProfileStore {
public:
    int getInt(const std::string& key, int fallback = 0) const;
    bool getBool(const std::string& key, bool fallback = false) const;
    std::string getString(const std::string& key, const std::string& fallback = "") const;
    void setInt(const std::string& key, int value);
    void setBool(const std::string& key, bool value);
    void setString(const std::string& key, const std::string& value);

    // The store file: kept when it already is `path`, otherwise the old one is closed and `path` opened.
    void useFile(const std::string& path);
};

ProfileStore& profileStore();

}  // namespace vk
