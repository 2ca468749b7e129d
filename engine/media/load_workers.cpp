/*
 * Gives each queued job a ticket, runs jobs on worker threads and passes their results to
 * MainThreadQueue in ticket order. A result waits in done_ until every lower ticket has gone: with
 * nextHandOver_ at 4, finished jobs 5 and 6 stay, and the arrival of 4 releases all three. While
 * held, results leave only when the main thread takes, waits or lets go. One mutex guards the
 * queues, counters and flags.
 */
#include "engine/media/load_workers.h"

#include <SDL.h>

#include <algorithm>

#include "engine/base/main_thread_queue.h"

namespace engine {

int LoadWorkers::defaultThreadCount() {
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    // hardware_concurrency may answer 0 for an unknown count; the lower bound then still gives one
    // thread, while 8 cores give 6.
    return std::clamp(cores - 1, 1, kMaxThreads);
}

LoadWorkers& LoadWorkers::instance() {
    static LoadWorkers workers(defaultThreadCount());
    return workers;
}

LoadWorkers::LoadWorkers(int threads) {
    MainThreadQueue::instance();   // made first, so it outlives the workers' last hand-over
    for (int i = 0; i < std::max(1, threads); ++i) {
        threads_.emplace_back([this] {
            workerLoop();
            // SDL keeps an error text per thread; a thread it did not start must free its own when it ends.
            SDL_TLSCleanup();
        });
    }
}

LoadWorkers::~LoadWorkers() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    idle_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

void LoadWorkers::submit(Job job) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        jobs_.emplace_back(nextTicket_++, std::move(job));
    }
    wake_.notify_one();
}

void LoadWorkers::waitUntilIdle() {
    std::unique_lock<std::mutex> lock(mutex_);
    // The condition itself posts, even while held, and rereads nextTicket_ at each wake, so jobs
    // submitted during the wait are waited for too.
    idle_.wait(lock, [this] {
        postReady(nextTicket_);
        return stopping_ || nextHandOver_ == nextTicket_;
    });
}

void LoadWorkers::setHeld(bool held) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!held) postReady(nextTicket_);
    held_ = held;
    heldFrom_ = nextTicket_;
}

std::uint64_t LoadWorkers::takeFinished() {
    std::lock_guard<std::mutex> lock(mutex_);
    postReady(nextTicket_);
    // While jobs from before the hold are outstanding, nextHandOver_ can be below heldFrom_, and
    // the unsigned difference would wrap.
    return nextHandOver_ > heldFrom_ ? nextHandOver_ - heldFrom_ : 0;
}

void LoadWorkers::takeFirst(std::uint64_t count) {
    std::unique_lock<std::mutex> lock(mutex_);
    // Holding from ticket 5, a count of 3 gives 8: tickets 5 to 7 are posted after any older ones.
    const std::uint64_t upTo = std::min(heldFrom_ + count, nextTicket_);
    idle_.wait(lock, [this, upTo] {
        postReady(upTo);
        return stopping_ || nextHandOver_ >= upTo;
    });
}

void LoadWorkers::workerLoop() {
    for (;;) {
        std::pair<std::uint64_t, Job> next;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;
            next = std::move(jobs_.front());
            jobs_.pop_front();
        }
        handOver(next.first, next.second());
    }
}

void LoadWorkers::handOver(std::uint64_t ticket, Finished finished) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        done_.emplace(ticket, std::move(finished));
        if (!held_) postReady(nextTicket_);
    }
    // Signalled even while held, since takeFirst may be waiting for this ticket.
    idle_.notify_all();
}

// Posted under the lock, so two workers cannot swap the order of their tasks in the main thread's queue.
void LoadWorkers::postReady(std::uint64_t below) {
    for (auto it = done_.begin(); it != done_.end() && it->first == nextHandOver_ && it->first < below;
         it = done_.erase(it)) {
        MainThreadQueue::instance().post(std::move(it->second.run), std::move(it->second.settle));
        ++nextHandOver_;
    }
}

}  // namespace engine
