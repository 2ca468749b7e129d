// The headless host: runs the game on fixed 1/60 s steps of simulated time, as fast as the CPU allows,
// and prints a one-line summary. No window, no sound; pictures are drawn only for screenshots.
#include <cstdio>
#include <string>
#include <vector>

#include "host/common/host_options.h"
#include "host/headless/headless_runner.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const host::HostOptions options = host::parseHostOptions(args);
    if (options.help) {
        std::printf("usage: vormak_headless [options]\n%s", host::hostUsage().c_str());
        return 0;
    }
    if (!options.errors.empty()) {
        for (const auto& e : options.errors) std::fprintf(stderr, "vormak_headless: %s\n", e.c_str());
        std::fputs(host::hostUsage().c_str(), stderr);
        return 2;
    }
    return host::runHeadless(options);
}
