/*
 * Passes closures from posting threads to the draining thread through one vector guarded by a
 * mutex. Closures and the wake handler run with the mutex released, so either may call back into
 * the queue.
 */
#include "platform/core/MainThreadQueue.h"

#include <utility>

namespace platform {

void MainThreadQueue::post(std::function<void()> fn) {
    std::function<void()> wake;
    {
        std::lock_guard lock(mutex_);
        pending_.push_back(std::move(fn));
        wake = wake_;
    }
    posted_.notify_all();
    if (wake) {
        wake();
    }
}

std::size_t MainThreadQueue::drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        // Swapping leaves pending_ empty, so a closure that posts during the loop cannot grow the
        // vector being iterated.
        batch.swap(pending_);
    }
    for (auto& fn : batch) {
        fn();
    }
    return batch.size();
}

bool MainThreadQueue::waitFor(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    return posted_.wait_for(lock, timeout, [this] { return !pending_.empty(); });
}

bool MainThreadQueue::empty() const {
    std::lock_guard lock(mutex_);
    return pending_.empty();
}

void MainThreadQueue::setWakeHandler(std::function<void()> wake) {
    std::lock_guard lock(mutex_);
    wake_ = std::move(wake);
}

}  // namespace platform
