/*
 * Keeps the pointer to the installed bridge, without taking ownership, and implements the bridge
 * that opens nothing. Its requests go through record(), which logs them and appends them to the
 * list that count() searches by method name.
 */
#include "game/platform/host_bridge.h"

#include <algorithm>

#include "engine/base/log.h"

namespace vk {
namespace {

HostBridge* installedBridge = nullptr;

}  // namespace

void RecordingHostBridge::createView(const std::string& title) {
    record("createView", title);
    hasView_ = true;
}

void RecordingHostBridge::showFeedback() { record("sendShowFeedbackMsg", ""); }

void RecordingHostBridge::viewAppInMarket() { record("sendViewInMarketMsg", ""); }

// Both overloads are recorded under the same method name, so count() adds them together; the
// argument tells them apart.
void RecordingHostBridge::viewAppInMarket(const std::string& appId) { record("sendViewInMarketMsg", appId); }

int RecordingHostBridge::count(const std::string& method) const {
    return static_cast<int>(
        std::count_if(calls_.begin(), calls_.end(), [&](const Call& c) { return c.method == method; }));
}

void RecordingHostBridge::record(const std::string& method, const std::string& argument) {
    engine::log("Host: %s(%s)", method.c_str(), argument.c_str());
    calls_.push_back({method, argument});
}

void setHostBridge(HostBridge* bridge) { installedBridge = bridge; }

HostBridge* hostBridge() { return installedBridge; }

}  // namespace vk
