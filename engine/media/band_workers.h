// BandWorkers: a few threads that draw the bands of one picture together with the calling thread. A
// run hands out band numbers one by one until none is left and returns when every band is done; the
// bands never share a pixel, so the picture is the same for any number of threads. The threads start
// with the first run (a process that forks before drawing forks none) and sleep between runs.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class BandWorkers {
public:
    // `threads` in all, the caller's included; 0 picks one per core, up to a few.
    explicit BandWorkers(int threads);
    ~BandWorkers();
    BandWorkers(const BandWorkers&) = delete;
    BandWorkers& operator=(const BandWorkers&) = delete;

    int threads() const { return threads_; }
    // Calls job(band) once for each band in [0, bands), on any of the threads.
    void run(int bands, const std::function<void(int)>& job);

private:
    void work();
    void takeBands();

    int threads_ = 1;
    std::vector<std::thread> workers_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable finished_;
    const std::function<void(int)>* job_ = nullptr;
    int bands_ = 0;
    std::atomic<int> next_{0};
    int running_ = 0;                 // workers still on the current run
    std::uint64_t generation_ = 0;    // counts runs, so a worker takes each once
    bool stopping_ = false;
};

}  // namespace engine
