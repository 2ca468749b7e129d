/*
 * Collects tasks under a mutex and runs them in batches. drain() and clear() swap the list out
 * while locked and call the tasks or settle steps after unlocking, so those may call post()
 * without deadlock.
 */
#include "engine/base/main_thread_queue.h"

namespace engine {

MainThreadQueue& MainThreadQueue::instance() {
    static MainThreadQueue queue;
    return queue;
}

void MainThreadQueue::post(std::function<void()> task, std::function<void()> settle) {
    if (!task) return;
    std::lock_guard<std::mutex> lock(mutex_);
    tasks_.push_back({std::move(task), std::move(settle)});
}

int MainThreadQueue::drain() {
    // Tasks posted while draining wait for the next frame, so a task that re-posts itself cannot spin.
    std::vector<Task> batch;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        batch.swap(tasks_);
    }
    for (Task& task : batch) task.run();
    return static_cast<int>(batch.size());
}

bool MainThreadQueue::empty() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return tasks_.empty();
}

std::size_t MainThreadQueue::size() const {
    std::lock_guard<std::mutex> lock(mutex_);
    // A batch that drain() is running is no longer counted.
    return tasks_.size();
}

void MainThreadQueue::clear() {
    std::vector<Task> dropped;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        dropped.swap(tasks_);
    }
    for (Task& task : dropped) {
        // settle is optional, and calling an empty std::function would throw.
        if (task.settle) task.settle();
    }
}

}  // namespace engine
