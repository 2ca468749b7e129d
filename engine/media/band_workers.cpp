/*
 * Each run publishes its job under the mutex and raises a generation number. Woken workers and the
 * caller then take band numbers from one atomic counter until it passes the end, and the caller
 * waits for the last worker to report back.
 */
#include "engine/media/band_workers.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kMostThreads = 8;

}  // namespace

BandWorkers::BandWorkers(int threads) {
    if (threads <= 0) threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMostThreads);
    threads_ = threads;
}

BandWorkers::~BandWorkers() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : workers_) t.join();
}

void BandWorkers::takeBands() {
    // Each thread's last draw overshoots: 10 bands shared by 4 threads leave next_ at 14.
    for (int band = next_.fetch_add(1); band < bands_; band = next_.fetch_add(1)) (*job_)(band);
}

void BandWorkers::run(int bands, const std::function<void(int)>& job) {
    if (threads_ == 1 || bands <= 1) {
        for (int band = 0; band < bands; ++band) job(band);
        return;
    }
    if (workers_.empty()) {
        for (int i = 1; i < threads_; ++i) workers_.emplace_back([this] { work(); });
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        job_ = &job;
        bands_ = bands;
        next_ = 0;
        // Counts all workers, even one that wakes after the bands are gone, so job_ stays valid
        // until none can still read it.
        running_ = static_cast<int>(workers_.size());
        ++generation_;
    }
    wake_.notify_all();
    takeBands();
    std::unique_lock<std::mutex> lock(mutex_);
    finished_.wait(lock, [this] { return running_ == 0; });
    job_ = nullptr;
}

void BandWorkers::work() {
    std::uint64_t seen = 0;
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || generation_ != seen; });
        if (stopping_) return;
        seen = generation_;
        lock.unlock();
        takeBands();
        lock.lock();
        if (--running_ == 0) finished_.notify_one();
    }
}

}  // namespace engine
