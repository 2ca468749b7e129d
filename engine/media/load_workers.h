// LoadWorkers: the threads that read and decode assets for the caches (pictures, armatures). Jobs run
// on several threads at once; the task each hands back reaches the main thread (MainThreadQueue) in the
// order the jobs were queued, whichever finished first, so the main thread never sees the machine's timing.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class LoadWorkers {
public:
    // What a job hands the main thread: `run` in a later drain, or `settle` when the queue is cleared.
    struct Finished {
        std::function<void()> run;
        std::function<void()> settle;
    };
    using Job = std::function<Finished()>;   // runs on a worker thread

    // One per core the game can spare beside its own thread, at most kMaxThreads.
    static constexpr int kMaxThreads = 6;
    static int defaultThreadCount();
    static LoadWorkers& instance();

    explicit LoadWorkers(int threads);
    ~LoadWorkers();   // jobs not yet taken are dropped
    LoadWorkers(const LoadWorkers&) = delete;
    LoadWorkers& operator=(const LoadWorkers&) = delete;

    void submit(Job job);
    // Blocks until every job queued so far has handed its task to the main thread.
    void waitUntilIdle();
    int threadCount() const { return static_cast<int>(threads_.size()); }

    // Held, a finished job's task waits here until the main thread takes it, instead of being posted
    // as soon as it is ready: a window's step takes what has finished by then, a replay what its
    // recording says. The count of tasks taken covers the jobs queued since holding began (earlier ones
    // still come first); letting go posts what waits.
    void setHeld(bool held);
    // Main thread: posts the tasks finished so far, in order; how many were taken since holding began.
    std::uint64_t takeFinished();
    // Main thread: waits until the first `count` tasks since holding began (at most every job queued
    // so far), and any queued before, are finished, and posts those.
    void takeFirst(std::uint64_t count);

private:
    void workerLoop();
    void handOver(std::uint64_t ticket, Finished finished);
    void postReady(std::uint64_t below);   // under the lock: the finished tasks in order, up to `below`

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::pair<std::uint64_t, Job>> jobs_;
    std::map<std::uint64_t, Finished> done_;   // finished out of turn, waiting for an earlier job
    std::uint64_t nextTicket_ = 0;
    std::uint64_t nextHandOver_ = 0;
    std::uint64_t heldFrom_ = 0;   // the first ticket queued since holding began
    bool held_ = false;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace engine
