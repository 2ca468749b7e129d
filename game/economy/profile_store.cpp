/*
 * Forwards profile reads and writes to the engine's one Settings instance. ProfileStore keeps no
 * data of its own, so switching files through useFile changes what later calls on any instance
 * reach.
 */
#include "game/economy/profile_store.h"

#include "engine/base/settings.h"

namespace vk {

namespace {
engine::Settings& settings() { return engine::Settings::instance(); }
}  // namespace

int ProfileStore::getInt(const std::string& key, int fallback) const { return settings().getInt(key, fallback); }
bool ProfileStore::getBool(const std::string& key, bool fallback) const { return settings().getBool(key, fallback); }
std::string ProfileStore::getString(const std::string& key, const std::string& fallback) const {
    return settings().getString(key, fallback);
}
void ProfileStore::setInt(const std::string& key, int value) { settings().setInt(key, value); }
void ProfileStore::setBool(const std::string& key, bool value) { settings().setBool(key, value); }
void ProfileStore::setString(const std::string& key, const std::string& value) { settings().setString(key, value); }

void ProfileStore::useFile(const std::string& path) {
    // Must come before close(), otherwise asking for the file already in use would close and
    // reopen it.
    if (settings().path() == path) return;
    settings().close();
    settings().open(path);
}

ProfileStore& profileStore() {
    static ProfileStore store;
    return store;
}

}  // namespace vk
