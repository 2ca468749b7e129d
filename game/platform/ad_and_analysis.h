// AdAndAnalysis: the one place the game talks to its host (store page, feedback) and to the analytics
// client (start, lifecycle reports, online parameters, custom events). Host calls go through the
// installed HostBridge; without one they are logged and do nothing.
#pragma once

#include <string>

class AdAndAnalysis {
public:
    // Starts the analytics client with the key and channel settings and refreshes the online parameters.
    static void startAnalytics();
    static void reportBackground();
    static void reportForeground();
    static void reportExit();

    static void viewCurAppInStore();
    static void viewAppInStore(const std::string& appId);

    // A rewarded video was watched to the end: credits the free gold.
    static void VungleSuccessHdlr();

    // Empty text when the parameter is absent.
    static std::string getOnlineParam(const std::string& key);
    static void onEvent(const std::string& id, const std::string& label = "");
    static std::string getCurVersion() { return {}; }
};

void showFeedbackInC();
void viewAppInMarketInC();
