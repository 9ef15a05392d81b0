/*
 * Hands out particles from a free list threaded through next_ and adds a block when that list runs
 * dry. A slot number is set once, when its block is added, and survives every reuse.
 */
#include "platform/particles/ParticlePool.h"

#include <cassert>

namespace platform::particles {

ParticlePool::ParticlePool(std::size_t blockSize) : blockSize_(blockSize == 0 ? 1 : blockSize) {
    addBlock();
}

void ParticlePool::addBlock() {
    // Taken before the block is counted: with blocks of 2048, the second block's slots start at
    // 2048.
    const auto first = static_cast<std::uint32_t>(capacity());
    auto block = std::make_unique<Particle[]>(blockSize_);
    // Thread the new block onto the free list back to front, so low slots come out first.
    for (std::size_t i = blockSize_; i-- > 0;) {
        block[i].slot_ = first + static_cast<std::uint32_t>(i);
        block[i].next_ = free_;
        free_ = &block[i];
    }
    blocks_.push_back(std::move(block));
}

Particle* ParticlePool::acquire() {
    if (free_ == nullptr) {
        addBlock();
    }
    Particle* particle = free_;
    free_ = particle->next_;
    // Saved because the reset below would set the slot back to 0.
    const std::uint32_t slot = particle->slot_;
    *particle = Particle{};
    particle->slot_ = slot;
    ++inUse_;
    return particle;
}

void ParticlePool::release(Particle* particle) {
    assert(particle != nullptr && inUse_ > 0);
    particle->prev_ = nullptr;
    // The particle released last is the next one acquired.
    particle->next_ = free_;
    free_ = particle;
    --inUse_;
}

}  // namespace platform::particles
