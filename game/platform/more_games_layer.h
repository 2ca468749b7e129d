// MoreGamesLayer: the cross-promotion panel of the home screen and the list behind it. The list comes
// from the online parameters, waits in the profile as the server list until all of its changed icons
// have been downloaded (HttpGetImg), and then becomes the installed list the panel shows: up to four
// other apps, an icon and a title each, a tap opening the app's store page through the host.
// Remote records are untrusted: a record that does not have 3 to 5 non-empty parts, an app id with
// characters a store id never has, or an icon address that is not http or https is skipped with a log
// line, and never downloaded or shown.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/director.h"
#include "engine/scene/layer.h"

namespace engine {
class Menu;
class Ref;
class Sprite;
}  // namespace engine

struct MORE_GAME_APP_INFO {
    std::string appId;
    std::string extra;
    std::string iconUrl;
    std::string titleEn;
    std::string titleCn;
};

struct DOWNLOAD_ICON_INFO {
    int index;   // 0-based entry number
    std::string iconUrl;
};

inline constexpr int MORE_GAME_MAX_APPS = 4;
inline constexpr const char* MORE_GAME_APP_COUNT_PARAM = "MORE_GAME_APP_COUNT";
inline constexpr const char* MORE_GAME_APP_PARAM_FORMAT = "MORE_GAME_APP%d";
inline constexpr const char* ICON_NAMES[MORE_GAME_MAX_APPS] = {"icon1.png", "icon2.png", "icon3.png", "icon4.png"};
inline constexpr const char* NEW_ICON_NAMES[MORE_GAME_MAX_APPS] = {"icon1_new.png", "icon2_new.png", "icon3_new.png",
                                                                   "icon4_new.png"};

extern std::vector<std::optional<MORE_GAME_APP_INFO>> gMoreGamesLocalInfo;   // the installed list, by entry
extern std::vector<std::string> serverPara;                                  // record texts of the server list
extern std::vector<DOWNLOAD_ICON_INFO> needDownloadItems;                    // pending; the last goes first

class MoreGamesLayer : public engine::Layer, public engine::BackKeyHandler {
public:
    static constexpr int kLayerTag = 5150;
    static constexpr float kRetryDelay = 10.0f;

    static MoreGamesLayer* create() { return engine::createObject<MoreGamesLayer>(); }

    // The list logic (process-wide).
    static void initMoreGameData();
    static void checkServerMoreGameData();
    static void downloadIconFiles();
    static void iconDownloadedMsgHandler(engine::Ref* payload);
    static void updateLocalData();
    // Nothing for a record that is not usable (logged).
    static std::optional<MORE_GAME_APP_INFO> decodeMoreGameString(const std::string& text);
    static std::vector<std::optional<MORE_GAME_APP_INFO>> installedList();
    // The installed list has entries and all their icons are in the writable directory.
    static bool iconsReady();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onBackKey() override;

    void showMoreGameBtn();
    void openPanel();
    void closePanel(bool animated);
    void oneMoreGame(int index);

    engine::Menu* buttonMenu() const { return buttonMenu_; }
    engine::Sprite* panel() const { return panel_; }
    bool isPanelOpen() const { return panel_ != nullptr; }

private:
    engine::Menu* buttonMenu_ = nullptr;
    engine::Sprite* panel_ = nullptr;
    engine::Menu* closingMenu_ = nullptr;
    bool chinese_ = false;
};
