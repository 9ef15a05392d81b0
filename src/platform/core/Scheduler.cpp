/*
 * Keeps virtual time that moves only in advanceTo, which steps through due timers and frames in
 * time order. Timers wait in a priority queue, callLater calls in a list that runFrame empties. A
 * handle and its queue entry share one state object: cancelling marks that state, and the queue
 * drops the entry once it reaches the top.
 */
#include "platform/core/Scheduler.h"

#include <cmath>
#include <stdexcept>

namespace platform {

namespace {
Scheduler*& installed() {
    static Scheduler* s = nullptr;
    return s;
}
}  // namespace

void TimerHandle::cancel() {
    if (auto s = state_.lock()) {
        s->cancelled = true;
        s->fn = nullptr;  // let go of whatever the call captured
    }
}

bool TimerHandle::active() const {
    auto s = state_.lock();
    return s && !s->cancelled && !s->done;
}

Scheduler::Scheduler() = default;

Scheduler& Scheduler::current() {
    if (!installed()) {
        static Scheduler fallback;
        return fallback;
    }
    return *installed();
}

Scheduler::ScopedInstall::ScopedInstall(Scheduler& s) : previous_(installed()) {
    installed() = &s;
}
Scheduler::ScopedInstall::~ScopedInstall() {
    installed() = previous_;
}

void Scheduler::setFrameRate(int fps) {
    if (fps <= 0) {
        throw std::invalid_argument("Scheduler::setFrameRate: the frame rate must be positive");
    }
    frameRate_ = fps;
    // Frames at the new rate count from now: at 100 ms, a change to 50 frames per second puts the
    // next frame at 120 ms.
    frameEpochMs_ = nowMs_;
    frameIndex_ = 0;
}

// Time of the next frame once `index` frames have run. At 31 frames per second from epoch 0, index
// 0 gives about 32.26 ms and index 30 gives 1000. Multiplying from the epoch keeps rounding errors
// from adding up.
double Scheduler::nextFrameTime(std::int64_t index) const {
    return frameEpochMs_ + static_cast<double>(index + 1) * 1000.0 / frameRate_;
}

TimerHandle Scheduler::schedule(double time, double intervalMs, std::function<void()> fn) {
    auto state = std::make_shared<TimerHandle::State>();
    state->fn = std::move(fn);
    state->intervalMs = intervalMs;
    timers_.push(Entry{time, seq_++, state});
    return TimerHandle(state);
}

TimerHandle Scheduler::setTimeout(double delayMs, std::function<void()> fn) {
    return schedule(nowMs_ + std::max(0.0, delayMs), 0, std::move(fn));
}

TimerHandle Scheduler::setInterval(double intervalMs, std::function<void()> fn) {
    // Written as a negation so that NaN is refused too; advanceTo would treat a zero interval as a
    // one-shot timer.
    if (!(intervalMs > 0)) {
        throw std::invalid_argument("Scheduler::setInterval: the interval must be positive");
    }
    return schedule(nowMs_ + intervalMs, intervalMs, std::move(fn));
}

TimerHandle Scheduler::callLater(std::function<void()> fn) {
    auto state = std::make_shared<TimerHandle::State>();
    state->fn = std::move(fn);
    nextFrame_.push_back(state);
    return TimerHandle(state);
}

void Scheduler::runFrame() {
    ++frameIndex_;
    // A callLater made by one of these calls joins the emptied list and so waits for the next
    // frame.
    auto calls = std::move(nextFrame_);
    nextFrame_.clear();
    for (auto& c : calls) {
        if (!c->cancelled) {
            c->done = true;
            auto fn = std::move(c->fn);
            fn();
        }
    }
    frame_.emit();
}

void Scheduler::advanceTo(double timeMs) {
    if (timeMs < nowMs_) {
        return;
    }
    for (;;) {
        dropCancelledTop();
        const double frameAt = nextFrameTime(frameIndex_);
        // The comparison is strict, so a frame runs before a timer due at the same time.
        const bool timerFirst = !timers_.empty() && timers_.top().time < frameAt;
        const double at = timerFirst ? timers_.top().time : frameAt;
        if (at > timeMs) {
            break;
        }
        nowMs_ = std::max(nowMs_, at);
        if (!timerFirst) {
            runFrame();
            continue;
        }
        Entry e = timers_.top();
        timers_.pop();
        auto& st = *e.state;
        if (st.intervalMs > 0) {
            // Requeued from its due time, so a 100 ms timer started at 0 runs at 100, 200 and 300
            // within a single advance to 350.
            timers_.push(Entry{e.time + st.intervalMs, seq_++, e.state});
            auto fn = st.fn;  // the timer may cancel itself while running
            fn();
        } else {
            st.done = true;
            auto fn = std::move(st.fn);
            fn();
        }
    }
    nowMs_ = timeMs;
}

void Scheduler::dropCancelledTop() const {
    while (!timers_.empty() && timers_.top().state->cancelled) {
        timers_.pop();
    }
}

double Scheduler::nextDeadline() const {
    dropCancelledTop();
    double next = nextFrameTime(frameIndex_);
    return timers_.empty() ? next : std::min(next, timers_.top().time);
}

bool Scheduler::hasPendingTimers() const {
    dropCancelledTop();
    return !timers_.empty();
}

}  // namespace platform
