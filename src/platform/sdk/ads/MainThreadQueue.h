#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

namespace Morvane::Platform {

// First in, first out actions posted from any thread and run on the main thread by Drain. Actions run
// outside the lock, so one that posts (or runs long) never blocks a poster; a failing action is taken
// out like any other and reported through onError.
class MainThreadQueue {
public:
    using Action = std::function<void()>;

    void Post(Action action);
    // Runs every action posted before the call, in posting order. Returns how many ran.
    std::size_t Drain(const std::function<void(const char* what)>& onError = {});
    std::size_t Pending() const;

private:
    mutable std::mutex mutex_;
    std::deque<Action> actions_;
};

} // namespace Morvane::Platform
