/*
 * Turns the command line into a HostOptions and works out how long a run lasts. Small parsers each
 * check one kind of value and report success as a bool; parseHostOptions walks the arguments,
 * calls them and gathers complaints in errors instead of stopping at the first. An input script is
 * merged in only after the whole command line has been read. runSeconds then picks the length from
 * the finished options.
 */
#include "host/common/host_options.h"

#include "game/economy/profile_presets.h"
#include "game/monsters/level_table.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace host {
namespace {

// Succeeds only when strtod consumed the whole text, so "5s" is refused. Empty text needs its own
// test, because strtod would stop at once on the terminator and look like a clean 0. "inf" and
// "nan" still pass here, so callers have to check the range.
bool parseNumber(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return end && *end == '\0';
}

// Times become frame counts: a number of seconds from 0 up to a bound whose frames a long still counts
// (infinity would wrap to a negative run).
constexpr double kLongestSeconds = 1e9;

// A NaN fails both comparisons, so the range test refuses it along with negative and oversized
// values.
bool parseSeconds(const std::string& text, double& out) {
    return parseNumber(text, out) && out >= 0 && out <= kLongestSeconds;
}

// A number beyond a long is refused, not read as the nearest long: two such seeds would give one run.
bool parseInt(const std::string& text, long& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an old ERANGE would
    // otherwise refuse a good number.
    errno = 0;
    out = std::strtol(text.c_str(), &end, 10);
    return end && *end == '\0' && errno != ERANGE;
}

bool parseScreenshot(const std::string& text, Screenshot& out) {
    const auto colon = text.find(':');
    // Splits at the first colon, so the file name may hold colons of its own: "2.5:shot.png" gives
    // 2.5 seconds and "shot.png". A missing colon or an empty name is refused.
    if (colon == std::string::npos || colon + 1 >= text.size()) return false;
    out.file = text.substr(colon + 1);
    return parseSeconds(text.substr(0, colon), out.atSeconds);
}

bool parseLevel(const std::string& text, QuickStart& out) {
    const auto dash = text.find('-');
    long chapter = 0, level = 0;
    // Splits at the first dash: "2-3" is chapter 2, level 3. A leading minus leaves the chapter
    // text empty and fails, while "2--3" reads level -3 and falls to the range check below.
    if (dash == std::string::npos || !parseInt(text.substr(0, dash), chapter) ||
        !parseInt(text.substr(dash + 1), level))
        return false;
    // The chapters come from the data, which the game checks once it has read it.
    if (chapter < 1 || chapter > CAMPAIGN_CHAPTER_LIMIT || level < 1 || level > LEVELS_PER_SCENE) return false;
    out = {QuickStart::Kind::Level, static_cast<int>(chapter), static_cast<int>(level)};
    return true;
}

// "YYYY-MM-DD HH:MM:SS" in local time, as a device's clock shows it.
bool parseClock(const std::string& text, long long& out) {
    std::tm local{};
    char rest = 0;
    // The final %c is there to catch trailing text: a clean date converts exactly six fields, and
    // anything after the seconds makes it seven.
    if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d%c", &local.tm_year, &local.tm_mon, &local.tm_mday,
                    &local.tm_hour, &local.tm_min, &local.tm_sec, &rest) != 6) {
        return false;
    }
    const std::tm asGiven = local;
    // std::tm counts years from 1900 and months from 0, while the text gives them in full and from
    // 1.
    local.tm_year -= 1900;
    local.tm_mon -= 1;
    // A negative value makes mktime work out for itself whether daylight saving time applies on
    // that date.
    local.tm_isdst = -1;
    // mktime normalises the struct it is given, so it works on a copy that can be compared with
    // the input. For "2023-02-30 10:00:00" the copy becomes 2 March, its month no longer matches
    // and the date is refused.
    std::tm check = local;
    const std::time_t t = std::mktime(&check);
    // A date the conversion had to roll over (month 13, 25:00) is refused rather than read as another day.
    if (t == static_cast<std::time_t>(-1) || check.tm_year != local.tm_year || check.tm_mon != local.tm_mon ||
        check.tm_mday != local.tm_mday || check.tm_hour != asGiven.tm_hour || check.tm_min != asGiven.tm_min ||
        check.tm_sec != asGiven.tm_sec) {
        return false;
    }
    out = static_cast<long long>(t);
    return true;
}

bool parseClockJump(const std::string& text, ClockJump& out) {
    const auto colon = text.find(':');
    if (colon == std::string::npos) return false;
    // The first part is when, the second by how much, and only the second may be negative:
    // "60:-3600" sets the clock back an hour after 60 simulated seconds.
    return parseSeconds(text.substr(0, colon), out.atSeconds) && parseNumber(text.substr(colon + 1), out.seconds) &&
           out.seconds >= -kLongestSeconds && out.seconds <= kLongestSeconds;
}

}  // namespace

HostOptions parseHostOptions(const std::vector<std::string>& args) {
    HostOptions o;
    std::vector<std::string> battleModes;   // each of --level, --tutorial and --endless given
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        const std::string value = hasValue ? args[i + 1] : std::string();
        // Records a failed value and steps over it. The word after the option is consumed even
        // when it is bad, so "--seconds abc --quiet" gives one error and still sees --quiet,
        // rather than also reporting "abc" as unknown. The parser has already run by then, since
        // its result is the argument; at the end of the list it was given an empty string, which
        // it refuses.
        auto takeValue = [&](bool ok) {
            if (!hasValue || !ok) o.errors.push_back("bad or missing value for " + a);
            if (hasValue) ++i;
        };
        double number = 0;
        long integer = 0;
        if (a == "--seconds") {
            takeValue(parseSeconds(value, number));
            // Assigned even when parsing failed; the entry in errors, not the field, tells the
            // caller that the value is bad.
            o.seconds = number;
        } else if (a == "--seed") {
            takeValue(parseInt(value, integer));
            o.seed = integer;
        } else if (a == "--data-dir") {
            takeValue(!value.empty());
            o.dataDir = value;
        } else if (a == "--assets") {
            takeValue(!value.empty());
            o.assetsDir = value;
        } else if (a == "--screenshot-at") {
            Screenshot shot;
            takeValue(parseScreenshot(value, shot));
            o.screenshots.push_back(shot);
        } else if (a == "--background-at" || a == "--foreground-at") {
            takeValue(parseSeconds(value, number));
            (a == "--background-at" ? o.backgroundAt : o.foregroundAt).push_back(number);
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--level") {
            battleModes.push_back(a);
            takeValue(parseLevel(value, o.quickStart));
        } else if (a == "--endless") {
            battleModes.push_back(a);
            takeValue(parseInt(value, integer) && integer >= 1 && integer <= 3);
            // The endless mode has no chapter, so the tier from 1 to 3 travels in the level field.
            o.quickStart = {QuickStart::Kind::Endless, 0, static_cast<int>(integer)};
        } else if (a == "--tutorial") {
            battleModes.push_back(a);
            o.quickStart = {QuickStart::Kind::Tutorial, 0, 0};
        } else if (a == "--shop") {
            o.shop = true;
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--autoplay-continue") {
            o.autoplayContinue = true;
        } else if (a == "--autoplay-no-shop") {
            o.autoplayNoShop = true;
        } else if (a == "--campaign") {
            takeValue(parseInt(value, integer) && integer >= 1 && integer <= 1000);
            o.campaign = static_cast<int>(integer);
            // A campaign is played by the autoplay, so asking for one switches it on without
            // --autoplay.
            o.autoplay = true;
        } else if (a == "--campaign-until") {
            takeValue(!value.empty());
            o.campaignUntil = value;
        } else if (a == "--autoplay-away") {
            o.autoplayAway = true;
        } else if (a == "--profile-snapshots") {
            takeValue(!value.empty());
            o.profileSnapshots = value;
        } else if (a == "--clock") {
            long long start = 0;
            takeValue(parseClock(value, start));
            o.clockStart = start;
        } else if (a == "--clock-jump-at") {
            ClockJump jump;
            takeValue(parseClockJump(value, jump));
            o.clockJumps.push_back(jump);
        } else if (a == "--demo") {
            o.demo = true;
        } else if (a == "--quiet") {
            o.quiet = true;
        } else if (a == "--captions") {
            o.captions = true;
        } else if (a == "--profile-set") {
            // Does not go through takeValue, because the profile check returns its own reason,
            // empty when the setting is sound, and that is more use than the general message.
            const std::string problem = hasValue ? vk::checkProfileSetting(value) : "a KEY=VALUE";
            if (!problem.empty()) o.errors.push_back("--profile-set: " + problem);
            if (hasValue) ++i;
            o.profileSets.push_back(value);
        } else if (a == "--input") {
            takeValue(!value.empty());
            o.inputFile = value;
        } else if (a == "--record") {
            takeValue(!value.empty());
            o.recordFile = value;
        } else if (a == "--pack") {
            takeValue(!value.empty());
            o.packDir = value;
        } else {
            o.errors.push_back("unknown argument " + a);
        }
    }
    // The last would silently win; a run that asked for two battles is a mistake worth saying.
    if (battleModes.size() > 1) {
        // Counts uses, not kinds, so --level given twice is refused too. With --level and
        // --tutorial the message begins "--level and --tutorial each start a battle".
        std::string given;
        for (const std::string& mode : battleModes) given += (given.empty() ? "" : " and ") + mode;
        o.errors.push_back(given + " each start a battle; give only one of them");
    }
    // Comes after the loop so that the merge sees every option, wherever --input stood among the
    // arguments.
    if (!o.inputFile.empty()) mergeInputScript(o);
    return o;
}

// The first source that applies wins: --seconds, then the recording's own length, then the limits
// below.
double runSeconds(const HostOptions& options) {
    if (options.seconds) return *options.seconds;
    if (options.scriptEnd) return *options.scriptEnd;
    // A scripted run without a length plays its battle to the end, as the autoplay does.
    if (!options.inputFile.empty()) return kAutoplayLimitSeconds;
    // Each battle gets the full limit, so a campaign of 3 may last 3 × 3600 = 10800 simulated
    // seconds.
    if (options.campaign > 0) return kAutoplayLimitSeconds * options.campaign;
    return options.autoplay ? kAutoplayLimitSeconds : kDefaultSeconds;
}

// Kept in step with the parser by hand, so a new option needs a line here as well. The T after
// --endless is the tier; after the -at options it is a time in seconds.
std::string hostUsage() {
    return "options: --help  --seconds N  --seed S  --data-dir DIR  --assets DIR  --screenshot-at T:FILE.png\n"
           "         --background-at T  --foreground-at T  --level C-L  --tutorial  --endless T\n"
           "         --shop  --autoplay  --demo  --quiet\n"
           "         --autoplay-continue  --autoplay-no-shop  --campaign N  --autoplay-away\n"
           "         --campaign-until C-L  --profile-snapshots DIR\n"
           "         --clock \"YYYY-MM-DD HH:MM:SS\"  --clock-jump-at T:SECONDS\n"
           "         --captions  --pack DIR  --profile-set KEY=VALUE  --input FILE  --record FILE\n";
}

}  // namespace host
