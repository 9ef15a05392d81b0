#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Signal.h"
#include "platform/ui/Component.h"

namespace platform::ui {

// An animation of component properties over time, driven by the frames of
// Scheduler::current() (taken when it starts). Every play ends in exactly one "effectEnd",
// dispatched on the effect: when it completes, or at stop() or end(); never inside the call to
// play() that started it (an effect with nothing to do ends on the next frame). cancel() halts
// it silently, for work that is abandoned (a left battle). Targets are held weakly: a target
// that goes away is simply no longer animated. Destroying a playing effect cancels it.
class Effect : public EventDispatcher {
  public:
    static constexpr const char* EFFECT_END = "effectEnd";
    using Easing = float (*)(float);

    Effect() = default;
    ~Effect() override;

    double duration() const { return duration_; }
    void setDuration(double ms) { duration_ = ms; }
    void setEasing(Easing easing) { easing_ = easing; }

    void setTarget(const std::shared_ptr<Component>& target);
    void setTargets(const std::vector<std::shared_ptr<Component>>& targets);
    void addTarget(const std::shared_ptr<Component>& target);
    const std::vector<std::weak_ptr<Component>>& targets() const { return targets_; }
    bool hasTargets() const { return !targets_.empty(); }
    // A composite's children take its targets when they have none of their own.
    void inheritTargets(const Effect& from);

    // Playing again while playing first stops the running play (with its end notification).
    void play();
    void play(const std::vector<std::shared_ptr<Component>>& targets);
    // Halts where it is; one end notification.
    void stop();
    // Jumps to the final values; one end notification.
    void end();
    // Halts where it is without an end notification.
    void cancel();
    bool isPlaying() const { return playing_; }

    // Listens for the end notification (the same as listening for EFFECT_END).
    [[nodiscard]] Connection onEnd(std::function<void()> fn);

    static float linear(float t) { return t; }
    static float sineInOut(float t);

  protected:
    // Called when a play starts, before the first frame.
    virtual void begin() = 0;
    // Called on each frame with the time since the start; returns true when finished.
    virtual bool advance(double elapsedMs) = 0;
    // Called when the effect is stopped (toEnd: jump to the final values) or cancelled.
    virtual void halt(bool toEnd) = 0;

    float eased(float t) const { return easing_(t); }
    // Ends the play now with its notification.
    void finish();

  private:
    void frame();
    void haltPlay(bool toEnd, bool notify);

    double duration_ = 500;
    Easing easing_ = &Effect::linear;
    std::vector<std::weak_ptr<Component>> targets_;
    bool targetsInherited_ = false;
    bool playing_ = false;
    double startMs_ = 0;
    Connection frameConnection_;
    Scheduler* scheduler_ = nullptr;
};

}  // namespace platform::ui
