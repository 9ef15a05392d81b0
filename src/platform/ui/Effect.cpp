/*
 * Runs a play from its start to its end notification. play() takes the current scheduler and its
 * time and subscribes to its frames; each frame hands the elapsed time to advance(), and a true
 * result leads to finish(). stop(), end() and cancel() share haltPlay(), which calls halt() while
 * playing_ is still true.
 */
#include "platform/ui/Effect.h"

#include <cmath>
#include <numbers>

namespace platform::ui {

Effect::~Effect() {
    if (playing_) {
        // Too late for virtual calls: just stop listening to the frames.
        playing_ = false;
        frameConnection_.disconnect();
    }
}

float Effect::sineInOut(float t) {
    // Slow at both ends: 0.25 gives about 0.15, 0.5 gives 0.5 and 0.75 about 0.85.
    return 0.5f - 0.5f * std::cos(t * std::numbers::pi_v<float>);
}

void Effect::setTarget(const std::shared_ptr<Component>& target) {
    targets_.clear();
    targetsInherited_ = false;
    addTarget(target);
}

void Effect::setTargets(const std::vector<std::shared_ptr<Component>>& targets) {
    targets_.clear();
    targetsInherited_ = false;
    for (const auto& t : targets) {
        addTarget(t);
    }
}

void Effect::addTarget(const std::shared_ptr<Component>& target) {
    if (target) {
        // The first target of its own pushes out inherited ones instead of joining them.
        if (targetsInherited_) {
            targets_.clear();
            targetsInherited_ = false;
        }
        targets_.push_back(target);
    }
}

void Effect::inheritTargets(const Effect& from) {
    // Inherited targets are taken afresh on each call, so a replay follows the composite's present
    // ones; targets set directly stay.
    if (targets_.empty() || targetsInherited_) {
        targets_ = from.targets_;
        targetsInherited_ = true;
    }
}

void Effect::play(const std::vector<std::shared_ptr<Component>>& targets) {
    setTargets(targets);
    play();
}

void Effect::play() {
    if (playing_) {
        stop();
    }
    playing_ = true;
    scheduler_ = &Scheduler::current();
    startMs_ = scheduler_->now();
    // Connected before begin(): listeners of the first frame never run inside this call.
    frameConnection_ = scheduler_->onFrame([this] { frame(); });
    begin();
}

void Effect::frame() {
    if (playing_ && advance(scheduler_->now() - startMs_)) {
        finish();
    }
}

void Effect::finish() {
    if (!playing_) {
        return;
    }
    // Cleared before dispatching, so a listener that calls play() starts a fresh play without
    // going through stop().
    playing_ = false;
    frameConnection_.disconnect();
    Event event(EFFECT_END);
    dispatchEvent(event);
}

void Effect::haltPlay(bool toEnd, bool notify) {
    if (!playing_) {
        return;
    }
    halt(toEnd);
    if (notify) {
        finish();
    } else {
        playing_ = false;
        frameConnection_.disconnect();
    }
}

void Effect::stop() {
    haltPlay(false, true);
}
void Effect::end() {
    haltPlay(true, true);
}
void Effect::cancel() {
    haltPlay(false, false);
}

Connection Effect::onEnd(std::function<void()> fn) {
    return addEventListener(EFFECT_END, [fn = std::move(fn)](Event&) { fn(); });
}

}  // namespace platform::ui
