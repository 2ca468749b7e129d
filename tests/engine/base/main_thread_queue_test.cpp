/*
 * Checks that tasks posted to the queue run only when drain() is called, and that drain() returns
 * how many it ran.
 */
#include "engine/base/main_thread_queue.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

TEST(MainThreadQueueTest, TasksFromWorkersRunOnDrainInPostingOrder) {
    engine::MainThreadQueue queue;
    // One list per worker: the order between the two threads is open, only the order within each
    // is checked.
    std::vector<int> ran[2];
    std::vector<std::thread> workers;
    for (int t = 0; t < 2; ++t) {
        workers.emplace_back([&, t] {
            for (int i = 0; i < 1000; ++i) queue.post([&ran, t, i] { ran[t].push_back(i); });
        });
    }
    for (auto& worker : workers) worker.join();
    EXPECT_FALSE(queue.empty());
    EXPECT_EQ(queue.drain(), 2000);
    EXPECT_TRUE(queue.empty());
    for (const auto& order : ran) {
        ASSERT_EQ(order.size(), 1000u);
        for (int i = 0; i < 1000; ++i) ASSERT_EQ(order[i], i);
    }
}

TEST(MainThreadQueueTest, TaskPostedWhileDrainingWaitsForTheNextDrain) {
    engine::MainThreadQueue queue;
    int runs = 0;
    std::function<void()> again = [&] {
        ++runs;
        queue.post(again);
    };
    queue.post(again);
    // The task posts itself again while it runs. A drain that also took new tasks would never
    // return.
    EXPECT_EQ(queue.drain(), 1);
    EXPECT_EQ(queue.drain(), 1);
    EXPECT_EQ(runs, 2);
    queue.clear();
    EXPECT_EQ(queue.drain(), 0);
    EXPECT_EQ(runs, 2);
}

}  // namespace
