// A child process killed part-way through its work: what survives a SIGKILL at a chosen moment.
#pragma once

#include <functional>

namespace vktest {

struct KilledChild {
    int lastReport = -1;        // the last step the child reported done before it died
    bool killedBySignal = false;
    int status = 0;             // as waitpid gave it
};

// Forks a child that runs `work`, which calls `report(step)` after each step it has finished. Once the
// parent has heard `reports` reports it kills the child with SIGKILL, then reads the reports already on
// their way. The child's log stays off stderr; it exits 0 if its work ends, 3 if it cannot report.
KilledChild killAfterReports(int reports, const std::function<void(const std::function<void(int)>& report)>& work);

}  // namespace vktest
