// The headless host: runs the game on fixed 1/60 s steps of simulated time, as fast as the CPU allows,
// and prints a one-line summary. No window, no sound; pictures are drawn only for screenshots.
#include <filesystem>
#include <string>
#include <vector>

#include "host/audit/audit_main.h"
#include "host/balance/balance_main.h"
#include "host/balance/balance_options.h"
#include "host/headless/headless_main.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    // The report plays its runs in children of this very program, each as if started with its arguments.
    if (balance::isBalanceRun(args)) {
        std::error_code ec;
        const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
        // Each run is a child that ends with its run.
        const auto playRun = [](const std::vector<std::string>& run) {
            return host::headlessMain(run, host::RunEnd::EndTheProcess);
        };
        return balance::runBalance(args, ec ? std::string(argv[0]) : self.string(),
                                   {playRun, host::keepPicturesDecoded, host::campaignChaptersFor});
    }
    if (audit::isAuditRun(args)) return audit::runAudit(args);
    return host::headlessMain(args);
}
