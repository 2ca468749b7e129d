/*
 * Follows jobs from worker threads to the main thread's queue. Each job returns a pair of
 * functions: the first is the task that drain runs on the main thread, the second is called when
 * the queue is cleared instead. The queue is shared by the whole process, so each test clears it
 * before it starts.
 */
#include "engine/media/load_workers.h"

#include <gtest/gtest.h>

#include <future>
#include <string>

#include "engine/base/main_thread_queue.h"

namespace {

using engine::LoadWorkers;

// The first job finishes only after the second has run on another thread; its task still comes first.
TEST(LoadWorkersTest, TasksReachTheMainThreadInTheOrderTheJobsWereQueued) {
    engine::MainThreadQueue::instance().clear();
    std::string order;
    std::promise<void> secondRan;
    // Shared, so that the job can hold its own copy of the future and remain copyable.
    std::shared_future<void> second = secondRan.get_future().share();
    {
        // Two threads are needed: with one, the first job would wait forever for a second that
        // could not start.
        LoadWorkers workers(2);
        ASSERT_EQ(workers.threadCount(), 2);
        workers.submit([&, second]() -> LoadWorkers::Finished {
            second.wait();
            return {[&] { order += "first "; }, {}};
        });
        workers.submit([&]() -> LoadWorkers::Finished {
            secondRan.set_value();
            return {[&] { order += "second "; }, {}};
        });
        workers.submit([&]() -> LoadWorkers::Finished { return {[&] { order += "third"; }, {}}; });
        // The jobs refer to locals of this test, and the count below holds only once all three
        // have handed over their tasks.
        workers.waitUntilIdle();
        EXPECT_EQ(engine::MainThreadQueue::instance().size(), 3u) << "every task is handed over once idle";
    }
    EXPECT_TRUE(order.empty()) << "tasks run on the main thread only";
    engine::MainThreadQueue::instance().drain();
    EXPECT_EQ(order, "first second third");
}

// Held, finished tasks wait until taken; a job queued before holding began comes first but is not counted.
TEST(LoadWorkersTest, HeldTasksWaitUntilTheMainThreadTakesThem) {
    engine::MainThreadQueue::instance().clear();
    std::string order;
    const auto job = [&](const char* name) {
        // The name is captured by value because the task runs long after this call has returned.
        return [&order, name]() -> LoadWorkers::Finished { return {[&order, name] { order += name; }, {}}; };
    };
    LoadWorkers workers(3);
    workers.submit(job("before "));
    workers.setHeld(true);
    for (const char* name : {"a ", "b ", "c"}) workers.submit(job(name));
    // Lets a and b through, which makes three tasks in the queue together with "before "; c stays
    // held.
    workers.takeFirst(2);
    EXPECT_EQ(engine::MainThreadQueue::instance().size(), 3u);
    engine::MainThreadQueue::instance().drain();
    EXPECT_EQ(order, "before a b ");
    // At least two, because c may or may not have finished by now. The count runs on and is not
    // reset by reading it, so it is exactly 3 below.
    EXPECT_EQ(workers.takeFinished() >= 2, true);
    workers.takeFirst(10);   // more than were ever asked for: all of them
    EXPECT_EQ(workers.takeFinished(), 3u);
    engine::MainThreadQueue::instance().drain();
    EXPECT_EQ(order, "before a b c");
    workers.setHeld(false);
}

TEST(LoadWorkersTest, AClearedQueueSettlesWhatAJobHandedOver) {
    engine::MainThreadQueue::instance().clear();
    bool ran = false;
    bool settled = false;
    {
        LoadWorkers workers(1);
        workers.submit([&]() -> LoadWorkers::Finished { return {[&] { ran = true; }, [&] { settled = true; }}; });
        workers.waitUntilIdle();
    }
    // The task is still waiting here, as nothing has drained the queue; clearing drops it without
    // running it.
    engine::MainThreadQueue::instance().clear();
    EXPECT_FALSE(ran);
    EXPECT_TRUE(settled);
}

}  // namespace
