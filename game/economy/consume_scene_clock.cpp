// The rules of ConsumeScene that follow the clock: stamina refilled from the stamina stamp, the day
// change (sign-in cycle and endless runs) from the day stamp. Every wall-clock read goes through the
// engine clock. A clock set back gives no stamina and, beyond a day, moves the day stamp back.
#include "game/economy/consume_scene.h"

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/settings.h"
#include "game/economy/profile.h"
#include "game/economy/profile_commit.h"
#include "game/economy/profile_keys.h"
#include "game/economy/profile_mirrors.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

constexpr double SECONDS_PER_DAY = 86400;
// The day stamp is 23:59:59 of its day: the next day has begun once it lies two seconds behind.
constexpr double NEXT_DAY_AFTER = 2;

}  // namespace

void ConsumeScene::saveTime() { vk::profile::writeStamp(hold_time, engine::Clock::instance().localTime()); }

void ConsumeScene::saveToday() {
    std::tm today = engine::Clock::instance().localTime();
    today.tm_hour = 23;
    today.tm_min = 59;
    today.tm_sec = 59;
    vk::profile::writeStamp(today_time, today);
}

void ConsumeScene::judgeTime(float) {
    auto& store = engine::Settings::instance();
    bool openSignIn = false;
    vk::profile::writeTogether([&] {
        const double now = static_cast<double>(engine::Clock::instance().unixTime());
        TIRED = vk::profile::stamina();
        TIRED_CHIP = vk::profile::staminaChip();
        const double elapsed = now - static_cast<double>(vk::profile::stampTime(hold_time));

        if (!store.getBool(vk::key::today_time_save)) {
            saveToday();
            store.setBool(vk::key::today_time_save, true);
            vk::profile::setSignInDay(1);
            engine::log("ConsumeScene: first day stamp; sign-in day 1");
            openSignIn = true;
        }

        const double sinceDayStamp = now - static_cast<double>(vk::profile::stampTime(today_time));
        if (sinceDayStamp > SECONDS_PER_DAY) {
            store.setBool(vk::key::renew, false);
            vk::profile::setSignInDay(1);
            vk::profile::setEndlessRunsLeft(ENDLESS_RUNS_PER_DAY);
            saveToday();
            engine::log("ConsumeScene: a day was missed; sign-in starts again at day 1");
            if (!onSign) openSignIn = true;
        } else if (sinceDayStamp >= NEXT_DAY_AFTER) {
            const int day = vk::profile::signInDay();
            store.setBool(vk::key::renew, true);
            vk::profile::setSignInDay(day >= SIGN_IN_DAYS ? 1 : day + 1);
            vk::profile::setEndlessRunsLeft(ENDLESS_RUNS_PER_DAY);
            saveToday();
            engine::log("ConsumeScene: a new day; sign-in day %d", vk::profile::signInDay());
            if (!onSign) openSignIn = true;
        } else if (sinceDayStamp < -SECONDS_PER_DAY) {
            engine::log("ConsumeScene: the clock went back more than a day; the day stamp follows it");
            saveToday();
        }

        if (elapsed >= 1) {
            const double chip = std::min(static_cast<double>(INT_MAX), std::trunc(TIRED_CHIP + elapsed));
            vk::profile::setStaminaChip(static_cast<int>(chip));
            if (TIRED > MAX_STAMINA - 1) {
                vk::profile::setStaminaChip(0);
            } else if (TIRED_CHIP >= SECONDS_PER_STAMINA) {
                vk::profile::setStamina(std::min(MAX_STAMINA, TIRED + TIRED_CHIP / SECONDS_PER_STAMINA));
                vk::profile::setStaminaChip(TIRED_CHIP % SECONDS_PER_STAMINA);
            }
        }
        saveTime();
    });
    if (openSignIn) {
        onSign = true;
        signInAwardUI();
    }
}
