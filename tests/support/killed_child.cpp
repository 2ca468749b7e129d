/*
 * Forks a child that sends its step numbers through a pipe, while the parent counts them, kills it
 * and collects its status.
 */
#include "tests/support/killed_child.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/log.h"

namespace vktest {

KilledChild killAfterReports(int reports, const std::function<void(const std::function<void(int)>& report)>& work) {
    KilledChild result;
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return result;
    const pid_t child = ::fork();
    if (child < 0) return result;
    if (child == 0) {
        ::close(pipeFds[0]);
        engine::Log::setEchoToStderr(false);
        work([&](int step) {
            if (::write(pipeFds[1], &step, sizeof step) != sizeof step) ::_exit(3);
        });
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    int value = 0;
    // Stops early when the pipe ends, as it does when the child exits before sending enough
    // reports.
    for (int received = 0; received < reports && ::read(pipeFds[0], &value, sizeof value) == sizeof value; ++received)
        result.lastReport = value;
    ::kill(child, SIGKILL);
    ::waitpid(child, &result.status, 0);
    while (::read(pipeFds[0], &value, sizeof value) == sizeof value) result.lastReport = value;
    ::close(pipeFds[0]);
    // Stays false when the child exited by itself before the kill took effect.
    result.killedBySignal = WIFSIGNALED(result.status);
    return result;
}

}  // namespace vktest
