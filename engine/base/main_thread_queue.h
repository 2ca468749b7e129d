// MainThreadQueue: hands work from worker threads (texture decoding, HTTP) back to the main thread.
// post() may be called from any thread; the director drains the queue once per frame on the main thread.
// clear() (a director reset) runs, instead of each dropped task, its `settle` step, so whoever waits for
// the task is told it will not come and what it holds is freed.
#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
public:
    static MainThreadQueue& instance();

    void post(std::function<void()> task, std::function<void()> settle = {});   // thread-safe
    int drain();                             // main thread: runs queued tasks in order, returns how many
    bool empty() const;
    std::size_t size() const;
    void clear();                            // main thread: drops every task, running its settle step

private:
    struct Task {
        std::function<void()> run;
        std::function<void()> settle;
    };
    mutable std::mutex mutex_;
    std::vector<Task> tasks_;
};

}  // namespace engine
