// MainThreadQueue: hands work from worker threads (texture decoding, HTTP) back to the main thread.
// post() may be called from any thread; the director drains the queue once per frame on the main thread.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
public:
    static MainThreadQueue& instance();

    void post(std::function<void()> task);   // thread-safe
    int drain();                             // main thread: runs queued tasks in order, returns how many
    bool empty() const;
    void clear();

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> tasks_;
};

}  // namespace engine
