// HostBridge: what the game asks of the program it runs in (a window host, the headless host, a phone
// activity): the view, the store page and the feedback channel. The game holds one bridge at a time;
// with none installed every host call is a logged no-op, as a call to a missing host method would be.
#pragma once

#include <string>
#include <vector>

namespace vk {

class HostBridge {
public:
    virtual ~HostBridge() = default;

    virtual bool hasView() const = 0;
    virtual void createView(const std::string& title) = 0;
    virtual void showFeedback() = 0;
    virtual void viewAppInMarket() = 0;                          // this game's store page
    virtual void viewAppInMarket(const std::string& appId) = 0;  // another app's page
};

// Opens nothing: every call is logged and kept, so the desktop host and tests can show what was asked.
class RecordingHostBridge : public HostBridge {
public:
    struct Call {
        std::string method;     // the host method's name
        std::string argument;   // the app id or the view title; empty otherwise
        bool operator==(const Call&) const = default;
    };

    explicit RecordingHostBridge(bool hasView = false) : hasView_(hasView) {}

    bool hasView() const override { return hasView_; }
    void createView(const std::string& title) override;
    void showFeedback() override;
    void viewAppInMarket() override;
    void viewAppInMarket(const std::string& appId) override;

    const std::vector<Call>& calls() const { return calls_; }
    int count(const std::string& method) const;

private:
    void record(const std::string& method, const std::string& argument);

    std::vector<Call> calls_;
    bool hasView_;
};

// The bridge stays owned by the caller, who must uninstall it (nullptr) before it dies.
void setHostBridge(HostBridge* bridge);
HostBridge* hostBridge();

}  // namespace vk
