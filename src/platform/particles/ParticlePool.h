#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/particles/Particle.h"

namespace platform::particles {

// Storage for particles, shared by the emitters of one layer. Particles are taken from a free
// list and given back when they die, so a running effect allocates nothing: the pool only
// grows, by one block of its initial capacity, when every particle in it is alive at once.
// Addresses never move.
class ParticlePool {
  public:
    static constexpr std::size_t DEFAULT_CAPACITY = 2048;

    explicit ParticlePool(std::size_t blockSize = DEFAULT_CAPACITY);
    ParticlePool(const ParticlePool&) = delete;
    ParticlePool& operator=(const ParticlePool&) = delete;

    // A particle with every value at its default.
    Particle* acquire();
    void release(Particle* particle);

    std::size_t capacity() const { return blocks_.size() * blockSize_; }
    std::size_t inUse() const { return inUse_; }

  private:
    void addBlock();

    std::size_t blockSize_;
    std::vector<std::unique_ptr<Particle[]>> blocks_;
    Particle* free_ = nullptr;
    std::size_t inUse_ = 0;
};

}  // namespace platform::particles
