#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Random.h"
#include "platform/particles/Action.h"
#include "platform/particles/Counter.h"
#include "platform/particles/DisplayHandler.h"
#include "platform/particles/Initializer.h"
#include "platform/particles/ParticleList.h"
#include "platform/particles/ParticlePool.h"

namespace platform::particles {

// Creates particles at the rate of its counter, gives each its starting values and changes
// the living ones by its actions, one step (one time unit, a frame in the game) at a time.
// The pool and the random stream are borrowed and must outlive the emitter.
class Emitter {
  public:
    Emitter(ParticlePool& pool, Random& random) : pool_(pool), random_(random) {}
    Emitter(const Emitter&) = delete;
    Emitter& operator=(const Emitter&) = delete;
    // Takes every particle back, telling the display handler.
    virtual ~Emitter();

    // No counter creates nothing.
    Counter* counter() const { return counter_.get(); }
    void setCounter(std::unique_ptr<Counter> counter) { counter_ = std::move(counter); }

    // Run in the order they were added.
    template <class T, class... Args>
    T& addInitializer(Args&&... args) {
        return add<T>(initializers_, std::forward<Args>(args)...);
    }
    template <class T, class... Args>
    T& addAction(Args&&... args) {
        return add<T>(actions_, std::forward<Args>(args)...);
    }

    DisplayHandler* displayHandler() const { return displayHandler_; }
    void setDisplayHandler(DisplayHandler* handler) { displayHandler_ = handler; }

    // One step: the counter's new particles are created and initialized, then every living
    // particle, the new ones too, in the order of birth, goes through the actions; the dead
    // are removed, then the display handler shows the rest.
    void step();
    // Removes every particle at once, living or not.
    void killAllParticles();

    const ParticleList& particles() const { return particles_; }
    std::uint64_t particlesCreated() const { return created_; }

  private:
    template <class T, class Base, class... Args>
    static T& add(std::vector<std::unique_ptr<Base>>& list, Args&&... args) {
        auto item = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *item;
        list.push_back(std::move(item));
        return ref;
    }
    void createParticle();
    void removeParticle(Particle& particle);

    ParticlePool& pool_;
    Random& random_;
    std::unique_ptr<Counter> counter_;
    std::vector<std::unique_ptr<Initializer>> initializers_;
    std::vector<std::unique_ptr<Action>> actions_;
    DisplayHandler* displayHandler_ = nullptr;
    ParticleList particles_;
    std::uint64_t created_ = 0;
};

}  // namespace platform::particles
