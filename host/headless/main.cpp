// The headless host: runs the game on fixed 1/60 s steps of simulated time, as fast as the CPU allows,
// and prints a one-line summary. No window, no sound; pictures are drawn only for screenshots.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "host/balance/balance_main.h"
#include "host/balance/balance_options.h"
#include "host/common/host_options.h"
#include "host/headless/headless_runner.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    // The report plays its runs as child processes of this very program.
    if (balance::isBalanceRun(args)) {
        std::error_code ec;
        const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
        return balance::runBalance(args, ec ? std::string(argv[0]) : self.string());
    }
    host::HostOptions options = host::parseHostOptions(args);
    // Nothing here is played by hand: a recording would stay empty.
    if (!options.recordFile.empty()) options.errors.push_back("--record is for the window; the headless host plays --input");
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
