#pragma once

#include <memory>
#include <string>

#include "model/emitters/IDurationEmitter.h"
#include "platform/particles/Counter.h"
#include "platform/particles/Emitter.h"
#include "platform/particles/Zone.h"

namespace vellodrim {

// What the four star bursts share: a particle emitter with an emitting time in ticks and one
// star asset for all its particles. Each burst adds its own zone and numbers.
class StarEmitter : public platform::particles::Emitter, public IDurationEmitter {
  public:
    // Every star spins by -10 to 10 degrees a frame and starts at -180 to 180 degrees.
    static constexpr double SPIN_RADIUS = 10;
    static constexpr double ROTATION_RADIUS = 180;
    static constexpr double DAMPING = 0.08;

    // What sets one burst apart from another.
    struct Numbers {
        double speed = 0;        // pixels per frame; 0 with spread 0 keeps stars still
        double speedSpread = 0;  // speed - spread to speed + spread
        double life = 0;         // frames, life - lifeSpread to life + lifeSpread
        double lifeSpread = 0;
        double scaleIn = 0;  // the scale curve's growing and shrinking frames
        double scaleOut = 0;
    };

    const std::string& currentIco() const { return currentIco_; }

    // The layer sets the rate after the zone: particles per frame, a fraction being the chance
    // of one more.
    void setRate(double rate);

    void stepWithDuration() override;
    int duration() const override { return duration_; }
    void setDuration(int value) override;
    void nextStep() override { step(); }

  protected:
    // counter may be null: nothing is emitted until a rate is set.
    StarEmitter(platform::particles::ParticlePool& pool, platform::Random& random,
                std::unique_ptr<platform::particles::Counter> counter, std::string currentIco,
                std::shared_ptr<const platform::particles::Zone> zone, const Numbers& numbers);

  private:
    std::string currentIco_;
    int duration_ = 0;
};

}  // namespace vellodrim
