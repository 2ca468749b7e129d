// The cross-promotion list: online parameters → server list in the profile → icon downloads one at a
// time → install (new icons replace the old ones, the server list becomes the installed list).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/media/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/scene/notification_center.h"
#include "engine/scene/scene.h"
#include "game/common/scene_tags.h"
#include "game/common/utils.h"
#include "game/economy/profile.h"
#include "game/economy/profile_keys.h"
#include "game/economy/profile_store.h"
#include "game/platform/ad_and_analysis.h"
#include "game/platform/http_get_img.h"
#include "game/platform/more_games_layer.h"

std::vector<std::optional<MORE_GAME_APP_INFO>> gMoreGamesLocalInfo;
// The raw server records of the current round, entry n at index n - 1. checkServerMoreGameData
// fills it, and updateLocalData copies it into the installed list and empties it.
std::vector<std::string> serverPara;
// Icons still to fetch, worked off from the back: the last item is the one being downloaded.
std::vector<DOWNLOAD_ICON_INFO> needDownloadItems;

namespace {

vk::ProfileStore& store() { return vk::profileStore(); }

// An empty path from confine counts as no file, and the error_code form reports a file system
// failure as false instead of throwing.
bool inWritableDir(const std::string& name) {
    const std::string path = engine::Files::instance().confine(name);
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

// Store ids are package names: letters, digits, dots and underscores.
bool plausibleAppId(const std::string& id) {
    return id.size() <= 128 && std::all_of(id.begin(), id.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_';
           });
}

bool httpAddress(const std::string& url) {
    // rfind with position 0 can match only at the start, so this is a prefix test. It is
    // case-sensitive.
    return url.size() <= 2048 && (url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0);
}

// Negative counts become -1, which checkServerMoreGameData takes as nothing to do, unlike 0, which
// is an empty list to install.
int serverCount() { return std::clamp(store().getInt(vk::key::MORE_GAME_APP_SERVER_COUNT), -1, MORE_GAME_MAX_APPS); }

}  // namespace

// Splits a record at "~" and returns nothing if any part of it is unusable. Records of 3 or 4
// parts are logged as errors but still read.
std::optional<MORE_GAME_APP_INFO> MoreGamesLayer::decodeMoreGameString(const std::string& text) {
    std::vector<std::string> parts;
    split(text, "~", parts);
    if (parts.size() != 5) engine::log("--- Error !!! MoreGamesLayer::decodeMoreGameString  ret.size != 5");
    if (parts.size() < 3 || parts.size() > 5) {
        engine::log("MoreGamesLayer: a record of %zu parts is skipped (3 to 5 are read)", parts.size());
        return std::nullopt;
    }
    if (std::any_of(parts.begin(), parts.end(), [](const std::string& p) { return p.empty(); })) {
        engine::log("MoreGamesLayer: a record with an empty part is skipped");
        return std::nullopt;
    }
    MORE_GAME_APP_INFO info{parts[0], parts[1], parts[2], {}, {}};
    if (!plausibleAppId(info.appId)) {
        engine::log("MoreGamesLayer: a record whose app id is not a store id is skipped");
        return std::nullopt;
    }
    if (!httpAddress(info.iconUrl)) {
        engine::log("MoreGamesLayer: a record whose icon address is not http or https is skipped");
        return std::nullopt;
    }
    // A fourth part serves as both titles, and a fifth replaces the Chinese one. With 3 parts both
    // titles stay empty.
    if (parts.size() >= 4) info.titleEn = info.titleCn = parts[3];
    if (parts.size() == 5) info.titleCn = parts[4];
    return info;
}

// Copies the online list into the profile and then compares it with the installed one. An absent
// count, or one outside 0 to MORE_GAME_MAX_APPS, leaves the profile as it is.
void MoreGamesLayer::initMoreGameData() {
    const std::string count = AdAndAnalysis::getOnlineParam(MORE_GAME_APP_COUNT_PARAM);
    engine::log("------------- MoreGamesLayer::initMoreGameData --------------- ret:%s", count.c_str());
    if (count.empty()) return;
    const int n = std::atoi(count.c_str());
    engine::log("MoreGamesLayer::initMoreGameData atoi(ret)=%d", n);
    if (n < 0 || n > MORE_GAME_MAX_APPS) return;
    store().setInt(vk::key::MORE_GAME_APP_SERVER_COUNT, n);
    for (int i = 1; i <= MORE_GAME_MAX_APPS; ++i) {
        // Keys beyond the new count are emptied, so a shorter list does not keep entries of a
        // longer one.
        if (i > n) {
            store().setString(vk::profile::moreGameServerKey(i), "");
            continue;
        }
        char param[32];
        std::snprintf(param, sizeof param, MORE_GAME_APP_PARAM_FORMAT, i);
        const std::string record = AdAndAnalysis::getOnlineParam(param);
        // A record missing from the online parameters leaves the text its key already holds.
        if (!record.empty()) store().setString(vk::profile::moreGameServerKey(i), record);
    }
    checkServerMoreGameData();
}

std::vector<std::optional<MORE_GAME_APP_INFO>> MoreGamesLayer::installedList() {
    const int count = std::clamp(store().getInt(vk::key::MORE_GAME_APP_LOCAL_COUNT), 0, MORE_GAME_MAX_APPS);
    std::vector<std::optional<MORE_GAME_APP_INFO>> list;
    // A record that cannot be decoded still takes its place as an empty optional, so that index i
    // remains entry i + 1 for the comparison with the server list.
    for (int i = 1; i <= count; ++i) list.push_back(decodeMoreGameString(store().getString(vk::profile::moreGameLocalKey(i))));
    return list;
}

void MoreGamesLayer::checkServerMoreGameData() {
    const int count = serverCount();
    // An empty server list has no icons to wait for, so it is installed at once.
    if (count == 0) {
        updateLocalData();
        return;
    }
    if (count < 0) return;
    needDownloadItems.clear();
    const auto local = installedList();
    serverPara.clear();
    int code = 0;
    for (int i = 0; i < count; ++i) {
        // Stored before decoding, so a record that is skipped below still keeps its index.
        serverPara.push_back(store().getString(vk::profile::moreGameServerKey(i + 1)));
        const auto server = decodeMoreGameString(serverPara.back());
        if (!server) continue;
        // Compared slot by slot: an app that moved to another entry counts as changed, because the
        // icon files are named by entry.
        const bool unchanged = i < static_cast<int>(local.size()) && local[static_cast<std::size_t>(i)] &&
                               local[static_cast<std::size_t>(i)]->iconUrl == server->iconUrl;
        if (unchanged) continue;
        needDownloadItems.push_back({i, server->iconUrl});
        // Packs the entry numbers as decimal digits: changed entries 1 and 3 give 1, then 13. This
        // works only while each number is a single digit.
        code = code * 10 + i + 1;
    }
    // Saved before the list is thinned out below. Icons that are already downloaded need no
    // request, but their entries must still be in the code for updateLocalData to install them.
    store().setInt(vk::key::NEED_UPDATE_ICON_ID, code);
    std::erase_if(needDownloadItems, [](const DOWNLOAD_ICON_INFO& item) {
        return inWritableDir(NEW_ICON_NAMES[item.index]);
    });
    if (needDownloadItems.empty()) {
        updateLocalData();
    } else {
        downloadIconFiles();
    }
}

// Starts the last item only and leaves it in the list; iconDownloadedMsgHandler takes it off once
// its file has arrived.
void MoreGamesLayer::downloadIconFiles() {
    if (needDownloadItems.empty()) return;
    const DOWNLOAD_ICON_INFO& item = needDownloadItems.back();
    HttpGetImg::GetHttpImg(item.iconUrl, NEW_ICON_NAMES[item.index]);
}

void MoreGamesLayer::iconDownloadedMsgHandler(engine::Ref*) {
    if (needDownloadItems.empty()) {
        engine::log("======== ERROR!!! iconDownloadedMsgHandler needDownloadItems.size() == 0 !!! ========");
        return;
    }
    // Drops the item that was just fetched, which is the last one because downloadIconFiles starts
    // from the back. Installing waits until the list is empty, so the new list and its icons
    // change together.
    needDownloadItems.pop_back();
    if (!needDownloadItems.empty()) {
        downloadIconFiles();
        return;
    }
    updateLocalData();
    engine::Scene* running = engine::Director::instance().runningScene();
    if (running && running->tag() == HOME_SCENE_TAG) engine::NotificationCenter::instance().post("SHOW_MORE_GAME_MSG");
}

// Installs the downloaded icons, makes the server list the installed one and clears the server
// side. It relies on serverPara holding the records of the current count.
void MoreGamesLayer::updateLocalData() {
    auto& files = engine::Files::instance();
    const int count = std::max(serverCount(), 0);
    // Reads the packed code from its last digit: 13 handles entry 3, then entry 1.
    for (int code = store().getInt(vk::key::NEED_UPDATE_ICON_ID); code > 0; code /= 10) {
        const int number = code % 10;
        if (number == 0) continue;
        // The code comes from the profile, so each number is checked before it indexes the name
        // arrays.
        if (number > MORE_GAME_MAX_APPS || number > count) {
            engine::log("MoreGamesLayer: \"%s\" names entry %d, which the list does not have; ignored",
                        vk::key::NEED_UPDATE_ICON_ID, number);
            continue;
        }
        const char* installed = ICON_NAMES[number - 1];
        const char* fresh = NEW_ICON_NAMES[number - 1];
        // With no new file, the old icon is left in place rather than removed.
        if (!inWritableDir(fresh)) {
            engine::log("MoreGamesLayer: no downloaded %s to install", fresh);
            continue;
        }
        // The old file goes first, so that the name is free for the rename.
        if (inWritableDir(installed)) files.remove(installed);
        files.rename(fresh, installed);
        engine::TextureCache::instance().removeTextureForKey(installed);   // a stale picture must not stay
        engine::log("MoreGamesLayer: installed %s", installed);
    }
    store().setInt(vk::key::NEED_UPDATE_ICON_ID, 0);

    store().setInt(vk::key::MORE_GAME_APP_LOCAL_COUNT, count);
    for (int i = 1; i <= count; ++i) {
        const std::size_t at = static_cast<std::size_t>(i - 1);
        // An index past the end of serverPara gives an empty record, which installedList later
        // reads as an entry without data.
        store().setString(vk::profile::moreGameLocalKey(i), at < serverPara.size() ? serverPara[at] : "");
    }
    // Cleared only after the records have been copied, since count was taken from this key.
    store().setInt(vk::key::MORE_GAME_APP_SERVER_COUNT, 0);
    for (int i = 1; i <= MORE_GAME_MAX_APPS; ++i) store().setString(vk::profile::moreGameServerKey(i), "");
    serverPara.clear();
}

// True only when at least one game is installed and every one of them has its icon file; a single
// missing icon makes the whole list not ready.
bool MoreGamesLayer::iconsReady() {
    const int count = std::clamp(store().getInt(vk::key::MORE_GAME_APP_LOCAL_COUNT), 0, MORE_GAME_MAX_APPS);
    if (count < 1) return false;
    for (int i = 0; i < count; ++i) {
        if (!inWritableDir(ICON_NAMES[i])) return false;
    }
    return true;
}
