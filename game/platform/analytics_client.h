// AnalyticsClient: the game's own, local analytics. Online parameters come from "online_params.json" in
// the writable directory (a JSON object of texts); custom events and the lifecycle reports are appended as
// JSON lines to "analytics.jsonl" there. Nothing leaves the machine.
// Events wait in memory until the per-frame update writes them; lifecycle reports are written at once,
// since the process may be killed while it is in the background.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace vk {

inline constexpr const char* ONLINE_PARAMS_FILE = "online_params.json";
inline constexpr const char* ANALYTICS_EVENTS_FILE = "analytics.jsonl";

// Settings holding the start values; the defaults are the ones the game shipped with.
inline constexpr const char* ANALYTICS_APP_KEY_SETTING = "analytics_app_key";
inline constexpr const char* ANALYTICS_APP_KEY_DEFAULT = "5e3b0c7a9d21f4468a0b1c2d";
inline constexpr const char* ANALYTICS_CHANNEL_SETTING = "analytics_channel";
inline constexpr const char* ANALYTICS_CHANNEL_DEFAULT = "GooglePlay";

class AnalyticsClient {
public:
    static AnalyticsClient& instance();

    void start(const std::string& appKey, const std::string& channel);
    bool isStarted() const { return started_; }
    const std::string& channel() const { return channel_; }

    // Rereads the online parameters: an absent file leaves none, a malformed one is logged and leaves none.
    void updateOnlineConfig();
    // Empty text when the parameter is unknown.
    std::string configParam(const std::string& key) const;

    void event(const std::string& id, const std::string& label = "");
    void reportBackground();
    void reportForeground();
    void reportExit();

    // The per-frame delegate's work: writes the events that wait.
    void update(float dt);
    void flush();

    // Forgets parameters, waiting events and the started state (a new process, as far as the game knows).
    void reset();

private:
    void report(const std::string& type);
    void queue(std::string line);

    std::map<std::string, std::string> params_;
    std::vector<std::string> pending_;
    std::string channel_;
    bool started_ = false;
};

}  // namespace vk
