// Runs jobs in child processes, a fixed number at a time, and collects what each printed on standard
// output. A child is forked from this process and runs the job's body there, so no program is loaded
// again for each run; a child that crashes or passes its time limit is ended and has no result, and
// the others go on. This process must not have started the game itself: each child has to begin as a
// freshly started program would.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace balance {

struct ProcessOutcome {
    int exitCode = -1;       // -1 when the child could not start, was killed by a signal or ran out of time
    bool timedOut = false;
    std::string output;      // standard output; standard error is discarded
};

class ProcessPool {
public:
    using Body = std::function<int()>;   // runs in the child; returns its exit code
    using Finished = std::function<void(size_t job, const ProcessOutcome& outcome)>;

    // `jobs` below 1 means one per core.
    explicit ProcessPool(int jobs);

    // Jobs start in the order they were added. May be called from `Finished`, for work that needs an
    // earlier job's result.
    size_t add(Body body, double limitSeconds);
    // Jobs not started yet never start.
    void dropQueued();
    // Until every job added has ended; `finished` runs here, in this process, as each one ends.
    void run(const Finished& finished);
    const ProcessOutcome& outcome(size_t job) const { return outcomes_[job]; }
    int jobs() const { return jobs_; }

private:
    struct Job {
        Body body;
        double limitSeconds;
    };

    int jobs_;
    std::vector<Job> queued_;
    size_t next_ = 0;
    std::deque<ProcessOutcome> outcomes_;   // stays put while `Finished` adds jobs
};

}  // namespace balance
