/*
 * Takes the whole queue in one swap under the lock and runs it from a local batch, so an action
 * posted by a running action waits for the next Drain.
 */
#include "platform/sdk/ads/MainThreadQueue.h"

#include <exception>
#include <utility>

namespace Morvane::Platform {

void MainThreadQueue::Post(Action action) {
    std::lock_guard lock(mutex_);
    actions_.push_back(std::move(action));
}

std::size_t MainThreadQueue::Drain(const std::function<void(const char* what)>& onError) {
    std::deque<Action> batch;
    {
        std::lock_guard lock(mutex_);
        if (actions_.empty()) return 0;
        batch.swap(actions_);
    }
    for (auto& action : batch) {
        try {
            // An empty action is skipped but still counted in the returned size.
            if (action) action();
        } catch (const std::exception& e) {
            // onError must not throw, or the rest of the batch is lost.
            if (onError) onError(e.what());
        } catch (...) {
            if (onError) onError("unknown error");
        }
    }
    return batch.size();
}

std::size_t MainThreadQueue::Pending() const {
    std::lock_guard lock(mutex_);
    return actions_.size();
}

} // namespace Morvane::Platform
