#pragma once

#include <cstdint>
#include <string>

namespace platform::particles {

class ParticlePool;
class ParticleList;

// One particle. Times count in steps of its emitter (one step = one frame); angles are degrees.
// Particles live in a ParticlePool and are handed out and taken back by their emitter.
struct Particle {
    double x = 0;
    double y = 0;
    double velX = 0;
    double velY = 0;
    double rotation = 0;
    double angularVelocity = 0;
    double scale = 1;
    double alpha = 1;
    double lifetime = 0;  // the life drawn at birth
    double life = 0;      // the life left
    bool dead = false;
    // The picture's asset id; the emitter's image initializer owns the string.
    const std::string* image = nullptr;

    double age() const { return lifetime - life; }
    // This particle's place in its pool, unique among the pool's particles for the pool's
    // whole life: a display handler can keep its pictures in an array indexed by it.
    std::uint32_t slot() const { return slot_; }

  private:
    friend class ParticlePool;
    friend class ParticleList;
    std::uint32_t slot_ = 0;
    Particle* prev_ = nullptr;
    Particle* next_ = nullptr;
};

}  // namespace platform::particles
