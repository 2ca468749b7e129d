/*
 * Turns the host's options into one player, either a Campaign or a single Autoplay, and passes the
 * host's calls on to it. create sets exactly one of the two pointers, and finished and summaryLine
 * rely on that when they use the other without a check. The shopper belongs to the driver and
 * works only through the campaign's betweenBattles hook.
 */
#include "host/common/autoplay_driver.h"

#include <cstdint>

#include "engine/base/clock.h"
#include "host/common/autoplay.h"
#include "host/common/autoplay_campaign.h"
#include "host/common/host_options.h"

namespace host {

AutoplayDriver::AutoplayDriver(const HostOptions& options)
    : shopper_(!options.autoplayNoShop) {}

// Defined here because the unique_ptr members need Autoplay and Campaign as complete types to
// delete them.
AutoplayDriver::~AutoplayDriver() = default;

std::unique_ptr<AutoplayDriver> AutoplayDriver::create(const HostOptions& options,
                                                       std::function<void(const std::string&)> battleStarting) {
    // When both options are given, the campaign wins and no single battle player is made.
    if (options.campaign <= 0 && !options.autoplay) return nullptr;
    std::unique_ptr<AutoplayDriver> driver(new AutoplayDriver(options));
    // The player's randomness follows the run's seed, so a seeded run is played the same way every time.
    const auto playerSeed = static_cast<std::uint64_t>(options.seed.value_or(engine::Clock::instance().unixTime()));
    if (options.campaign > 0) {
        auto campaign = std::make_unique<Campaign>(options.campaign, options.autoplayContinue);
        campaign->comesBackLater = options.autoplayAway;
        campaign->playerSeed = playerSeed;
        // The pointer stays valid when the unique_ptr is moved, since the driver itself stays in
        // place; campaign_, declared after shopper_, is destroyed before it.
        campaign->betweenBattles = [shopper = &driver->shopper_] { return shopper->step(); };
        campaign->battleStarting = std::move(battleStarting);
        driver->campaign_ = std::move(campaign);
    } else {
        driver->battle_ = std::make_unique<Autoplay>(options.autoplayContinue, playerSeed);
    }
    return driver;
}

void AutoplayDriver::step() {
    if (campaign_) campaign_->step();
    if (battle_) battle_->step();
}

bool AutoplayDriver::finished() const { return campaign_ ? campaign_->finished() : battle_->finished(); }

bool AutoplayDriver::refused() const { return campaign_ && campaign_->refused(); }

void AutoplayDriver::stop() {
    if (battle_) battle_->stop();
}

std::string AutoplayDriver::summaryLine() const {
    if (battle_) return battle_->resultLine();
    std::string line = campaign_->summaryLine();
    if (shopper_.shopping()) line += ", " + shopper_.boughtLine();
    return line;
}

}  // namespace host
