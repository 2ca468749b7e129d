/*
 * Carries the game through its process life: start-up connects the services and runs the first
 * scene, background and foreground stop and restart animation and music, and exit undoes the
 * registrations. Two flags guard the exit path: exited_ lets it run once, and launched_ tells it
 * whether there are observers and a scheduled update to take back.
 */
#include "game/app/app_delegate.h"

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/media/armature_data_cache.h"
#include "engine/net/http_client.h"
#include "engine/scene/director.h"
#include "engine/scene/notification_center.h"
#include "engine/scene/scheduler.h"
#include "game/app/startup_hooks.h"
#include "game/common/app_state.h"
#include "game/common/utils.h"
#include "game/economy/profile.h"
#include "game/monsters/data_tables.h"
#include "game/platform/ad_and_analysis.h"
#include "game/platform/analytics_client.h"
#include "game/platform/host_bridge.h"
#include "game/scenes/battle_dialog_provider.h"

AppDelegate::~AppDelegate() { exitAppHandler(); }

bool AppDelegate::applicationDidFinishLaunching() {
    auto& director = engine::Director::instance();
    vk::scenes::provideBattleDialogs();
    // A host that already has a view keeps it, and without a bridge no view is asked for.
    if (vk::HostBridge* bridge = vk::hostBridge(); bridge && !bridge->hasView()) {
        bridge->createView(APP_WINDOW_TITLE);
    }

    auto& analytics = vk::AnalyticsClient::instance();
    // The address of the analytics client is the key for this update; exitAppHandler() passes the
    // same address to unschedule it.
    director.scheduler().scheduleUpdate(&analytics, 0, [&analytics](float dt) { analytics.update(dt); });
    AdAndAnalysis::startAnalytics();

    director.setAnimationInterval(1.0 / 60.0);
    director.setDesignResolution({static_cast<float>(DESIGN_WIDTH), static_cast<float>(DESIGN_HEIGHT)},
                                 static_cast<engine::ResolutionPolicy>(resolutionPolicy));
    Utils::initRandomSeed();
    // Read after the design resolution is set, because the visible size follows from it, and
    // before the first scene is created. With the height fixed at 768, a 1920 x 1080 frame gives a
    // width of about 1365. The observer below refreshes the value when the size changes.
    AppState::_ScreenSize = director.visibleSize();
    vk::startup::clearRatePromptShown();
    director.runWithScene(vk::startup::createFirstScene());

    engine::NotificationCenter::instance().addObserver(this, "UPDATE_ICON", vk::startup::iconDownloadedMsgHandler);
    engine::NotificationCenter::instance().addObserver(this, engine::Director::kVisibleSizeChanged, [](engine::Ref*) {
        AppState::_ScreenSize = engine::Director::instance().visibleSize();
    });
    vk::startup::initMoreGameData();

    auto& files = engine::Files::instance();
    // This runs after the first scene has been created, so file lookups made while building it do
    // not go through this entry.
    if (!files.writableDir().empty()) files.addSearchPath(files.writableDir(), true);
    launched_ = true;
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    engine::Director::instance().stopAnimation();
    engine::NotificationCenter::instance().post("PAUSE_Game", engine::TextObject::create("YES"));
    if (AppState::enableBGM) Utils::pauseBGM();
    AdAndAnalysis::reportBackground();
}

void AppDelegate::applicationWillEnterForeground() {
    engine::Director::instance().startAnimation();
    // Tests the switch again instead of remembering the pause, so music switched off in the
    // meantime stays silent.
    if (AppState::enableBGM) Utils::resumeBGM();
    AdAndAnalysis::reportForeground();
}

void AppDelegate::exitAppHandler() {
    if (exited_) return;
    // Set before any of the work, so the destructor's call returns at once when the host has
    // already run the exit path.
    exited_ = true;
    vk::profile::recordAppExit();
    engine::HttpClient::instance().shutdown();
    DataTables::freeLoadedDataFromFiles();
    engine::ArmatureDataCache::instance().removeAll();
    AdAndAnalysis::reportExit();
    if (launched_) {
        // The observers were registered under this object's address, so they have to go before it
        // is destroyed.
        engine::NotificationCenter::instance().removeAllObservers(this);
        engine::Director::instance().scheduler().unscheduleUpdate(&vk::AnalyticsClient::instance());
    }
}
