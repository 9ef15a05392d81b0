#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <queue>
#include <vector>

#include "platform/core/Signal.h"

namespace platform {

// A timer, delay or next-frame call that can be cancelled. Copies refer to the same timer;
// dropping every copy does not cancel it (see ScopedTimer for that).
class TimerHandle {
  public:
    TimerHandle() = default;
    void cancel();
    bool active() const;

  private:
    friend class Scheduler;
    struct State {
        std::function<void()> fn;
        double intervalMs = 0;  // > 0 for repeating timers
        bool cancelled = false;
        bool done = false;
    };
    explicit TimerHandle(std::weak_ptr<State> state) : state_(std::move(state)) {}
    std::weak_ptr<State> state_;
};

// A timer handle that cancels its timer when it goes out of scope.
class ScopedTimer {
  public:
    ScopedTimer() = default;
    ScopedTimer(TimerHandle h) : handle_(h) {}  // NOLINT(google-explicit-constructor)
    ScopedTimer(const ScopedTimer&) = delete;
    ScopedTimer& operator=(const ScopedTimer&) = delete;
    ScopedTimer(ScopedTimer&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    ScopedTimer& operator=(ScopedTimer&& o) noexcept {
        if (this != &o) {
            handle_.cancel();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~ScopedTimer() { handle_.cancel(); }
    void cancel() { handle_.cancel(); }
    bool active() const { return handle_.active(); }

  private:
    TimerHandle handle_;
};

// Virtual time for the one game thread. Nothing runs by itself: the SDL loop advances the
// scheduler to the real clock, tests advance it by hand. Within one advance, timers and frames
// run in time order (ties in the order they were scheduled); frames come at exact multiples of
// 1000 / frameRate milliseconds.
class Scheduler {
  public:
    static constexpr int DEFAULT_FRAME_RATE = 31;

    Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // The application's scheduler. A test or the runtime installs its own with ScopedInstall.
    static Scheduler& current();
    class ScopedInstall {
      public:
        explicit ScopedInstall(Scheduler& s);
        ~ScopedInstall();
        ScopedInstall(const ScopedInstall&) = delete;
        ScopedInstall& operator=(const ScopedInstall&) = delete;

      private:
        Scheduler* previous_;
    };

    double now() const { return nowMs_; }
    int frameRate() const { return frameRate_; }
    void setFrameRate(int fps);
    double frameIntervalMs() const { return 1000.0 / frameRate_; }
    std::int64_t frameCount() const { return frameIndex_; }

    TimerHandle setTimeout(double delayMs, std::function<void()> fn);
    TimerHandle setInterval(double intervalMs, std::function<void()> fn);
    // Runs fn at the start of the next frame, before the frame listeners.
    TimerHandle callLater(std::function<void()> fn);
    // Called on every frame.
    [[nodiscard]] Connection onFrame(std::function<void()> fn) {
        return frame_.connect(std::move(fn));
    }

    void advanceTo(double timeMs);
    void advanceBy(double ms) { advanceTo(nowMs_ + ms); }
    // Advances to the moment the given number of further frames has run.
    void advanceFrames(int frames) { advanceTo(nextFrameTime(frameIndex_ + frames - 1)); }

    // Time of the next thing that will run (a frame at the latest).
    double nextDeadline() const;
    bool hasPendingTimers() const;

  private:
    struct Entry {
        double time;
        std::uint64_t seq;
        std::shared_ptr<TimerHandle::State> state;
        bool operator>(const Entry& o) const {
            return time != o.time ? time > o.time : seq > o.seq;
        }
    };
    double nextFrameTime(std::int64_t index) const;
    void runFrame();
    TimerHandle schedule(double time, double intervalMs, std::function<void()> fn);

    double nowMs_ = 0;
    int frameRate_ = DEFAULT_FRAME_RATE;
    double frameEpochMs_ = 0;      // time of frame 0 of the current frame rate
    std::int64_t frameIndex_ = 0;  // frames run since the epoch
    std::uint64_t seq_ = 0;
    void dropCancelledTop() const;
    mutable std::priority_queue<Entry, std::vector<Entry>, std::greater<>> timers_;
    std::vector<std::shared_ptr<TimerHandle::State>> nextFrame_;
    Signal<> frame_;
};

}  // namespace platform
