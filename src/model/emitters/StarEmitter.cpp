/*
 * Assembles the birth settings and per-frame actions of a star, and counts down the time for which
 * new ones are emitted. The constructor fixes the initializers and actions once; afterwards only
 * the counter changes. Setting a rate installs a counter, and the duration reaching 0 takes it
 * away, so the two meet in that one slot.
 */
#include "model/emitters/StarEmitter.h"

#include "platform/particles/Age.h"
#include "platform/particles/AngularVelocityInitializer.h"
#include "platform/particles/Damping.h"
#include "platform/particles/Death.h"
#include "platform/particles/ImageInitializer.h"
#include "platform/particles/LifetimeInitializer.h"
#include "platform/particles/Move.h"
#include "platform/particles/PositionInitializer.h"
#include "platform/particles/RotationInitializer.h"
#include "platform/particles/ScaleCurve.h"
#include "platform/particles/Spin.h"
#include "platform/particles/SteadyCounter.h"
#include "platform/particles/VelocityInitializer.h"

namespace vellodrim {

using namespace platform::particles;

StarEmitter::StarEmitter(ParticlePool& pool, platform::Random& random,
                         std::unique_ptr<Counter> counter, std::string currentIco,
                         std::shared_ptr<const Zone> zone, const Numbers& numbers)
    : Emitter(pool, random), currentIco_(std::move(currentIco)) {
    setCounter(std::move(counter));
    // One non-zero number is enough to make stars move. The reveal burst passes 0 and 0, so it
    // gets no velocity, damping or move step.
    const bool moves = numbers.speed != 0 || numbers.speedSpread != 0;
    // Reads the member, since the parameter was already moved from.
    addInitializer<ImageInitializer>(currentIco_);
    addInitializer<PositionInitializer>(std::move(zone));
    if (moves) {
        addInitializer<VelocityInitializer>(numbers.speed, numbers.speedSpread);
    }
    addInitializer<AngularVelocityInitializer>(0, SPIN_RADIUS);
    addInitializer<LifetimeInitializer>(numbers.life, numbers.lifeSpread);
    addInitializer<RotationInitializer>(0, ROTATION_RADIUS);

    addAction<Age>();
    addAction<Death>();
    addAction<ScaleCurve>(numbers.scaleIn, numbers.scaleOut);
    // Still stars have no velocity to damp or follow.
    if (moves) {
        addAction<Damping>(DAMPING);
        addAction<Move>();
    }
    addAction<Spin>();
}

void StarEmitter::setRate(double rate) {
    // Leaves duration_ alone: with a duration of 0 the countdown does nothing, so this counter
    // stays until a positive duration has been set and has run out.
    setCounter(std::make_unique<SteadyCounter>(rate));
}

void StarEmitter::stepWithDuration() {
    if (duration_ > 0) {
        setDuration(duration_ - 1);
    }
}

void StarEmitter::setDuration(int value) {
    if (value < 0) {
        value = 0;
    }
    // Compared after clamping, so -3 at duration 0 counts as no change and leaves the current
    // counter in place.
    if (value == duration_) {
        return;
    }
    duration_ = value;
    // From a duration of 2, the second stepWithDuration call arrives here and ends emission.
    if (duration_ == 0) {
        setCounter(nullptr);
    }
}

}  // namespace vellodrim
