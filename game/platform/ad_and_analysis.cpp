/*
 * Passes the game's requests on to two process-wide services: the installed host bridge for the
 * store and feedback pages, and the analytics client for reports, events and online parameters.
 * Host calls first fetch the bridge through one helper that logs when there is none. The rewarded
 * video goes to neither: its gold is credited through FreeCoinLayer.
 */
#include "game/platform/ad_and_analysis.h"

#include "engine/base/log.h"
#include "game/economy/profile_store.h"
#include "game/platform/analytics_client.h"
#include "game/platform/free_coin_layer.h"
#include "game/platform/host_bridge.h"

namespace {

// Returns null when no host is installed, so each caller tests the result before using it;
// `method` only names the call in the log.
vk::HostBridge* bridgeFor(const char* method) {
    vk::HostBridge* bridge = vk::hostBridge();
    if (!bridge) engine::log("AdAndAnalysis: no host for %s", method);
    return bridge;
}

}  // namespace

void AdAndAnalysis::startAnalytics() {
    const vk::ProfileStore& settings = vk::profileStore();
    auto& client = vk::AnalyticsClient::instance();
    client.start(settings.getString(vk::ANALYTICS_APP_KEY_SETTING, vk::ANALYTICS_APP_KEY_DEFAULT),
                 settings.getString(vk::ANALYTICS_CHANNEL_SETTING, vk::ANALYTICS_CHANNEL_DEFAULT));
    client.updateOnlineConfig();
}

void AdAndAnalysis::reportBackground() { vk::AnalyticsClient::instance().reportBackground(); }

void AdAndAnalysis::reportForeground() { vk::AnalyticsClient::instance().reportForeground(); }

void AdAndAnalysis::reportExit() { vk::AnalyticsClient::instance().reportExit(); }

void AdAndAnalysis::viewCurAppInStore() {
    if (vk::HostBridge* bridge = bridgeFor("sendViewInMarketMsg")) bridge->viewAppInMarket();
}

void AdAndAnalysis::viewAppInStore(const std::string& appId) {
    if (vk::HostBridge* bridge = bridgeFor("sendViewInMarketMsg")) bridge->viewAppInMarket(appId);
}

void AdAndAnalysis::VungleSuccessHdlr() {
    // The gold is already in the profile when this returns; the amount is only logged. The first
    // reward is 600 to 1000, later ones 100 to 500, in steps of 10.
    const int amount = FreeCoinLayer::vungleSuccAddCoin();
    engine::log("AdAndAnalysis::VungleSuccessHdlr addCoin:%d", amount);
}

std::string AdAndAnalysis::getOnlineParam(const std::string& key) {
    std::string value = vk::AnalyticsClient::instance().configParam(key);
    engine::log("getOnlineParam key:%s value:%s", key.c_str(), value.c_str());
    return value;
}

void AdAndAnalysis::onEvent(const std::string& id, const std::string& label) {
    vk::AnalyticsClient::instance().event(id, label);
}

void showFeedbackInC() {
    if (vk::HostBridge* bridge = bridgeFor("sendShowFeedbackMsg")) bridge->showFeedback();
}

void viewAppInMarketInC() { AdAndAnalysis::viewCurAppInStore(); }
