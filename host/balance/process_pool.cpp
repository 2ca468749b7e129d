#include "host/balance/process_pool.h"

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <sys/syscall.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>

namespace balance {
namespace {

using Clock = std::chrono::steady_clock;

struct Running {
    size_t job;
    pid_t pid;
    int output;   // the child's standard output, -1 once it is closed
    int exit;     // readable once the child has ended (a pidfd), -1 once it is reaped
    Clock::time_point deadline;
};

// The cores this process may run on (taskset narrows them), so the default fills exactly those.
int usableCores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
    return std::max(1, static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN)));
}

// An exception escaping the body ends the child as it would end a program, instead of unwinding into
// the copy of this process's loop.
[[noreturn]] void runChild(const ProcessPool::Body& body, int outputEnd) noexcept {
    dup2(outputEnd, STDOUT_FILENO);
    close(outputEnd);
    const int quiet = open("/dev/null", O_WRONLY);
    if (quiet >= 0) {
        dup2(quiet, STDERR_FILENO);
        close(quiet);
    }
    const int code = body();
    std::fflush(nullptr);
    _exit(code);
}

// False when no child could be started.
bool start(const ProcessPool::Body& body, double limitSeconds, size_t job, Running& out) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return false;
    // Whatever this process has buffered must not be printed a second time by the child.
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        close(ends[0]);
        runChild(body, ends[1]);
    }
    close(ends[1]);
    const int exit = pid > 0 ? static_cast<int>(syscall(SYS_pidfd_open, pid, 0)) : -1;
    if (exit < 0) {
        close(ends[0]);
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        return false;
    }
    const auto limit = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(limitSeconds));
    out = {job, pid, ends[0], exit, Clock::now() + limit};
    return true;
}

void closeOnce(int& fd) {
    if (fd >= 0) close(fd);
    fd = -1;
}

void reap(Running& child, ProcessOutcome& outcome) {
    int status = 0;
    while (waitpid(child.pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status)) outcome.exitCode = WEXITSTATUS(status);
    closeOnce(child.exit);
}

bool readable(const std::vector<pollfd>& watched, int fd) {
    return fd >= 0 && std::any_of(watched.begin(), watched.end(), [fd](const pollfd& p) { return p.fd == fd && p.revents; });
}

}  // namespace

ProcessPool::ProcessPool(int jobs) : jobs_(jobs < 1 ? usableCores() : jobs) {}

size_t ProcessPool::add(Body body, double limitSeconds) {
    queued_.push_back({std::move(body), limitSeconds});
    outcomes_.emplace_back();
    return queued_.size() - 1;
}

void ProcessPool::dropQueued() {
    for (; next_ < queued_.size(); ++next_) queued_[next_].body = nullptr;
}

void ProcessPool::run(const Finished& finished) {
    std::vector<Running> running;
    std::vector<pollfd> watched;
    char buffer[65536];
    for (;;) {
        while (static_cast<int>(running.size()) < jobs_ && next_ < queued_.size()) {
            const size_t job = next_++;
            Running child{};
            if (start(queued_[job].body, queued_[job].limitSeconds, job, child)) {
                running.push_back(child);
            } else if (finished) {
                finished(job, outcomes_[job]);
            }
            queued_[job].body = nullptr;
        }
        if (running.empty()) return;

        // Woken by output, by a closed pipe, by a child's end or by the nearest time limit.
        const auto now = Clock::now();
        auto wait = std::chrono::milliseconds(1000);
        watched.clear();
        for (const Running& r : running) {
            wait = std::min(wait, std::chrono::ceil<std::chrono::milliseconds>(std::max(r.deadline - now, Clock::duration(0))));
            if (r.output >= 0) watched.push_back({r.output, POLLIN, 0});
            if (r.exit >= 0) watched.push_back({r.exit, POLLIN, 0});
        }
        if (poll(watched.data(), watched.size(), static_cast<int>(wait.count())) < 0 && errno != EINTR) return;

        for (size_t i = 0; i < running.size();) {
            Running& r = running[i];
            ProcessOutcome& outcome = outcomes_[r.job];
            if (readable(watched, r.output)) {
                const ssize_t n = read(r.output, buffer, sizeof buffer);
                if (n > 0) {
                    outcome.output.append(buffer, static_cast<size_t>(n));
                } else if (n == 0 || errno != EINTR) {
                    closeOnce(r.output);
                }
            }
            if (readable(watched, r.exit)) reap(r, outcome);
            if (Clock::now() >= r.deadline) {
                if (r.exit >= 0) {
                    kill(r.pid, SIGKILL);
                    reap(r, outcome);
                    outcome.exitCode = -1;
                    outcome.timedOut = true;
                }
                // Whatever the child left holding its output open is not waited for either.
                closeOnce(r.output);
            }
            if (r.output >= 0 || r.exit >= 0) {
                ++i;
                continue;
            }
            const size_t job = r.job;
            running.erase(running.begin() + static_cast<long>(i));
            if (finished) finished(job, outcomes_[job]);
        }
    }
}

}  // namespace balance
