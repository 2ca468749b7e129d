// HostOptions: the command line both hosts understand, parsed once at start.
// Unknown or malformed arguments, and more than one battle to start straight away, are reported in
// `errors` and the host refuses to start.
#pragma once

#include <optional>

#include "host/common/input_script.h"
#include <string>
#include <vector>

namespace host {

struct Screenshot {
    double atSeconds = 0;
    std::string file;
};

struct QuickStart {
    enum class Kind { None, Level, Tutorial, Endless };
    Kind kind = Kind::None;
    int chapter = 0;   // 1–4 for a level
    int level = 0;     // 1–5 for a level, the tier 1–3 for the endless mode
};

// The wall clock set forward or back by `seconds` once simulated time reaches `atSeconds`.
struct ClockJump {
    double atSeconds = 0;
    double seconds = 0;
};

inline constexpr double kDefaultSeconds = 10;
inline constexpr double kAutoplayLimitSeconds = 3600;   // a battle that never ends still stops

struct HostOptions {
    // Headless: how long to run in simulated time; an autoplayed battle without it runs to its end.
    std::optional<double> seconds;
    std::optional<long> seed;            // fixed random seed; otherwise from the clock
    std::string dataDir;                 // writable directory; headless default: a fresh temporary one
    std::string assetsDir;               // packaged assets
    std::vector<Screenshot> screenshots;
    std::vector<double> backgroundAt;
    std::vector<double> foregroundAt;
    QuickStart quickStart;
    bool autoplay = false;
    bool autoplayContinue = false;       // the autoplay buys a continue with a gem instead of declining
    std::string profileSnapshots;        // a campaign writes the profile each level first starts with here
    bool autoplayNoShop = false;         // a campaign's autoplay goes straight on without shopping
    bool autoplayAway = false;           // a campaign out of stamina comes back when a point is due
    int campaign = 0;                    // battles the autoplay plays in a row from the level selection
    std::string campaignUntil;           // a campaign ends as a battle of this name first starts
    std::optional<long long> clockStart; // the game clock's start (Unix seconds); default: the wall clock
    std::vector<ClockJump> clockJumps;
    bool shop = false;                   // straight into the shop, for trying it
    bool demo = false;                   // the engine demo scene instead of the game
    bool quiet = false;                  // no log lines on stderr (the log file still gets them)
    bool captions = false;               // debug captions under armatures
    std::string packDir;                 // the generated pictures and sounds; default: "pack" beside the program
    // Profile values written before the game starts, after the first-run values: "KEY=VALUE", typed by
    // the profile catalogue. A recording's start values come first, quietly; --profile-set after them.
    std::vector<std::string> startProfile;
    std::vector<std::string> profileSets;
    std::string inputFile;               // --input: the script played at step boundaries
    std::vector<ScriptedInput> inputs;
    std::optional<double> scriptEnd;     // a recording's length: a replay runs exactly that long
    std::string recordFile;              // window: --record writes the run's inputs there
    bool help = false;                   // --help: print the usage and exit 0
    std::vector<std::string> errors;
};

HostOptions parseHostOptions(const std::vector<std::string>& args);
// Reads options.inputFile into the options (host/common/replay_options.cpp); problems go to `errors`.
void mergeInputScript(HostOptions& options);
// The host arguments a recording keeps, so a replay starts the same run (host/common/replay_options.cpp).
std::vector<std::string> recordedArguments(const HostOptions& options);
// The simulated seconds a headless run lasts at most.
double runSeconds(const HostOptions& options);
std::string hostUsage();

}  // namespace host
