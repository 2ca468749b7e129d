// What an --input script adds to the host's options: its inputs, and for a recording the seed, clock,
// arguments, start profile and length of the run it was made from. The command line wins where both
// say something, so a replay can be tried with another seed or length.
#include "host/common/host_options.h"

#include "game/economy/profile_presets.h"

namespace host {

void mergeInputScript(HostOptions& options) {
    InputScript script;
    std::string error;
    if (!loadInputScript(options.inputFile, script, error)) {
        options.errors.push_back("--input " + error);
        return;
    }
    options.inputs = std::move(script.inputs);
    if (!options.seed) options.seed = script.seed;
    if (!options.clockStart) options.clockStart = script.clockStart;
    options.scriptEnd = script.endSeconds;
    for (const std::string& setting : script.profile) {
        if (const std::string problem = vk::checkProfileSetting(setting); !problem.empty()) {
            options.errors.push_back("--input " + options.inputFile + ": profile " + problem);
        }
    }
    options.startProfile = std::move(script.profile);

    HostOptions recorded = parseHostOptions(script.args);
    for (const std::string& problem : recorded.errors) options.errors.push_back("--input " + options.inputFile + ": " + problem);
    if (options.quickStart.kind == QuickStart::Kind::None) options.quickStart = recorded.quickStart;
    recorded.profileSets.insert(recorded.profileSets.end(), options.profileSets.begin(), options.profileSets.end());
    options.profileSets = std::move(recorded.profileSets);
    options.shop = options.shop || recorded.shop;
    options.demo = options.demo || recorded.demo;
}

std::vector<std::string> recordedArguments(const HostOptions& options) {
    std::vector<std::string> args;
    const QuickStart& quick = options.quickStart;
    switch (quick.kind) {
        case QuickStart::Kind::Level:
            args = {"--level", std::to_string(quick.chapter) + "-" + std::to_string(quick.level)};
            break;
        case QuickStart::Kind::Endless: args = {"--endless", std::to_string(quick.level)}; break;
        case QuickStart::Kind::Tutorial: args = {"--tutorial"}; break;
        case QuickStart::Kind::None: break;
    }
    if (options.shop) args.push_back("--shop");
    if (options.demo) args.push_back("--demo");
    for (const std::string& setting : options.profileSets) {
        args.push_back("--profile-set");
        args.push_back(setting);
    }
    return args;
}

}  // namespace host
