#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace platform {

// The one door from worker threads back to the game thread. Workers post closures from any
// thread; the main loop drains the queue between frames, so every result is handled on the game
// thread and game code never needs a lock.
class MainThreadQueue {
  public:
    MainThreadQueue() = default;
    MainThreadQueue(const MainThreadQueue&) = delete;
    MainThreadQueue& operator=(const MainThreadQueue&) = delete;

    // Any thread. The wake handler, when set, is called after the closure is queued (the SDL
    // loop uses it to leave its sleep early).
    void post(std::function<void()> fn);

    // Game thread. Runs what was posted before the call, in posting order; closures posted
    // while draining wait for the next drain. Returns how many ran.
    std::size_t drain();

    // Game thread. Waits until something is queued or the timeout passes; true when something is
    // queued. Tests use it to wait for a worker without sleeping blindly.
    bool waitFor(std::chrono::milliseconds timeout);

    bool empty() const;

    // Set once before workers start; called on the posting thread.
    void setWakeHandler(std::function<void()> wake);

  private:
    mutable std::mutex mutex_;
    std::condition_variable posted_;
    std::vector<std::function<void()>> pending_;
    std::function<void()> wake_;
};

}  // namespace platform
