/*
 * Exercises a queue that takes actions from several threads and runs them on the thread that calls
 * Drain. Posted lambdas record into local variables, and the tests compare those records with the
 * counts that Drain returns. Together they cover order within a thread, posting from inside a
 * running action, and actions that throw.
 */
#include "platform/sdk/ads/MainThreadQueue.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <thread>
#include <vector>

namespace Morvane::Platform {

TEST(MainThreadQueue, ActionsFromSeveralThreadsRunInEachThreadsPostingOrder) {
    MainThreadQueue queue;
    std::vector<std::pair<int, int>> ran;
    std::vector<std::thread> posters;
    for (int t = 0; t < 4; ++t)
        posters.emplace_back([&, t] {
            for (int i = 0; i < 200; ++i)
                queue.Post([&ran, t, i] { ran.emplace_back(t, i); });
        });
    std::size_t drained = 0;
    while (drained < 800) // the main thread drains while the posters still post
        drained += queue.Drain();
    for (auto& p : posters)
        p.join();
    // The loop ends only at 800 or more, so this drain would push the total past 800 if anything
    // had been queued twice.
    drained += queue.Drain();
    ASSERT_EQ(drained, 800u);
    std::vector<int> last(4, -1);
    // Starting from -1, each thread's numbers must rise by exactly one, which catches lost,
    // repeated and swapped actions. The order between threads is left open.
    for (auto [t, i] : ran) {
        EXPECT_EQ(i, last[static_cast<std::size_t>(t)] + 1);
        last[static_cast<std::size_t>(t)] = i;
    }
}

TEST(MainThreadQueue, AnActionThatPostsDoesNotDeadlockAndItsPostRunsOnTheNextDrain) {
    MainThreadQueue queue;
    std::vector<int> ran;
    queue.Post([&] {
        ran.push_back(1);
        queue.Post([&] { ran.push_back(3); });
        // Another thread posting while this action runs must not wait for the drain to end.
        std::thread([&] { queue.Post([&] { ran.push_back(4); }); }).join();
    });
    queue.Post([&] { ran.push_back(2); });
    // Only the two actions queued before the drain count. The join inside the first action puts 3
    // in the queue before 4, which fixes the order of the second drain.
    EXPECT_EQ(queue.Drain(), 2u);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_EQ(queue.Drain(), 2u);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3, 4}));
}

TEST(MainThreadQueue, AFailingActionIsTakenOutAndTheOthersStillRun) {
    MainThreadQueue queue;
    int after = 0;
    std::vector<std::string> errors;
    queue.Post([] { throw std::runtime_error("broken callback"); });
    queue.Post([&] { ++after; });
    queue.Drain([&](const char* what) { errors.emplace_back(what); });
    EXPECT_EQ(after, 1);
    EXPECT_EQ(errors, (std::vector<std::string>{"broken callback"}));
    EXPECT_EQ(queue.Pending(), 0u);
    EXPECT_EQ(queue.Drain(), 0u);
}

} // namespace Morvane::Platform
