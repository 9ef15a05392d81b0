#pragma once

namespace vellodrim {

// A star burst as the particle layer drives it: its emitting time counts in ticks of the
// battle's 100 ms timer, its particles move frame by frame.
class IDurationEmitter {
  public:
    virtual ~IDurationEmitter() = default;

    // One 100 ms tick: the emitting time left goes down by 1 while it is above 0.
    virtual void stepWithDuration() = 0;
    // Emitting time left, in ticks.
    virtual int duration() const = 0;
    // A negative value is stored as 0; the same value changes nothing; reaching 0 drops the
    // emission clock, so no more particles are created.
    virtual void setDuration(int value) = 0;
    // One step of the particle engine, one frame.
    virtual void nextStep() = 0;
};

}  // namespace vellodrim
