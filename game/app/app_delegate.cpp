#include "game/app/app_delegate.h"

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/media/armature_data_cache.h"
#include "engine/net/http_client.h"
#include "engine/scene/director.h"
#include "engine/scene/notification_center.h"
#include "engine/scene/scheduler.h"
#include "game/app/startup_hooks.h"
#include "game/common/utils.h"
#include "game/economy/profile.h"
#include "game/equipment/attack_equip_panel.h"
#include "game/guns/gun.h"
#include "game/monsters/monster.h"
#include "game/monsters/monster_table.h"
#include "game/platform/ad_and_analysis.h"
#include "game/platform/analytics_client.h"
#include "game/platform/host_bridge.h"

bool AppDelegate::enableBGM = false;
bool AppDelegate::enableSoundEffectt = false;
engine::Size AppDelegate::_ScreenSize;
std::vector<std::unique_ptr<CSVFile>> AppDelegate::_csvFiles;
bool AppDelegate::tablesLoaded_ = false;

AppDelegate::~AppDelegate() { exitAppHandler(); }

bool AppDelegate::applicationDidFinishLaunching() {
    auto& director = engine::Director::instance();
    if (vk::HostBridge* bridge = vk::hostBridge(); bridge && !bridge->hasView()) {
        bridge->createView(APP_WINDOW_TITLE);
    }

    auto& analytics = vk::AnalyticsClient::instance();
    director.scheduler().scheduleUpdate(&analytics, 0, [&analytics](float dt) { analytics.update(dt); });
    AdAndAnalysis::startAnalytics();

    director.setAnimationInterval(1.0 / 60.0);
    director.setDesignResolution({static_cast<float>(DESIGN_WIDTH), static_cast<float>(DESIGN_HEIGHT)},
                                 static_cast<engine::ResolutionPolicy>(resolutionPolicy));
    Utils::initRandomSeed();
    _ScreenSize = director.visibleSize();
    vk::startup::clearRatePromptShown();
    director.runWithScene(vk::startup::createFirstScene());

    engine::NotificationCenter::instance().addObserver(this, "UPDATE_ICON", vk::startup::iconDownloadedMsgHandler);
    engine::NotificationCenter::instance().addObserver(this, engine::Director::kVisibleSizeChanged, [](engine::Ref*) {
        _ScreenSize = engine::Director::instance().visibleSize();
    });
    vk::startup::initMoreGameData();

    auto& files = engine::Files::instance();
    if (!files.writableDir().empty()) files.addSearchPath(files.writableDir(), true);
    launched_ = true;
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    engine::Director::instance().stopAnimation();
    engine::NotificationCenter::instance().post("PAUSE_Game", engine::TextObject::create("YES"));
    if (enableBGM) Utils::pauseBGM();
    AdAndAnalysis::reportBackground();
}

void AppDelegate::applicationWillEnterForeground() {
    engine::Director::instance().startAnimation();
    if (enableBGM) Utils::resumeBGM();
    AdAndAnalysis::reportForeground();
}

void AppDelegate::loadDataFromFiles() {
    if (tablesLoaded_) return;
    tablesLoaded_ = true;
    engine::log("loadDataFromFiles");
    _csvFiles.push_back(Monster::loadLevelDataFromFile());
    _csvFiles.push_back(Monster::loadMonsterDataFromFile());
    _csvFiles.push_back(Monster::loadMonsterPositonsFromFile());
    _csvFiles.push_back(Gun::loadGunDataFromFile());
    _csvFiles.push_back(AttackEquipPanel::loadAttackEquipsFromFile());
    _csvFiles.push_back(AttackEquipPanel::loadDefenseEquipsFromFile());
    _csvFiles.push_back(AttackEquipPanel::loadDropRateFromFile());
}

// Records filled from the tables point into their text: they let go of it first, and the tables must be
// read again before anything uses them.
void AppDelegate::freeLoadedDataFromFiles() {
    vk::forgetMonsterTableText();
    _csvFiles.clear();
    tablesLoaded_ = false;
}

void AppDelegate::exitAppHandler() {
    if (exited_) return;
    exited_ = true;
    vk::profile::recordAppExit();
    engine::HttpClient::instance().shutdown();
    freeLoadedDataFromFiles();
    engine::ArmatureDataCache::instance().removeAll();
    AdAndAnalysis::reportExit();
    if (launched_) {
        engine::NotificationCenter::instance().removeAllObservers(this);
        engine::Director::instance().scheduler().unscheduleUpdate(&vk::AnalyticsClient::instance());
    }
}
