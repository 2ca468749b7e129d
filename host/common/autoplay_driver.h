// AutoplayDriver: the autoplay as either host runs it, one call before each fixed step. With
// `--campaign N` it plays N battles through the menus and shops between them; with `--autoplay` it
// plays the one battle the run starts. Both hosts step it the same way, so a window run with the
// autoplay plays exactly what the headless run with the same options plays.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "host/common/autoplay_shop.h"

namespace host {

class Autoplay;
class Campaign;
struct HostOptions;

class AutoplayDriver {
public:
    // Null when the options ask for no autoplay. `battleStarting` hears each campaign battle's name
    // as it starts.
    static std::unique_ptr<AutoplayDriver> create(const HostOptions& options,
                                                  std::function<void(const std::string&)> battleStarting = {});
    ~AutoplayDriver();

    void step();
    bool finished() const;
    // The campaign stopped because the game refused a battle it cannot play.
    bool refused() const;
    // Lifts the fingers and ends watching the battle.
    void stop();
    // What the run prints at its end: the battle's result line, or the campaign's summary line with
    // what it bought.
    std::string summaryLine() const;

private:
    explicit AutoplayDriver(const HostOptions& options);

    ShopAutoplay shopper_;
    std::unique_ptr<Autoplay> battle_;
    std::unique_ptr<Campaign> campaign_;
};

}  // namespace host
