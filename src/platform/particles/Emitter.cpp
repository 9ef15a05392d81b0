/*
 * Drives particles from birth to removal. A step creates as many as the counter asks for, runs the
 * actions over the whole list and then reports to the display handler. Each particle is taken from
 * the pool in createParticle and goes back to it through removeParticle.
 */
#include "platform/particles/Emitter.h"

namespace platform::particles {

Emitter::~Emitter() {
    killAllParticles();
}

void Emitter::createParticle() {
    Particle& particle = *pool_.acquire();
    for (auto& initializer : initializers_) {
        initializer->initialize(particle, random_);
    }
    // Linked and announced only after the initializers, so the handler sees the starting values.
    particles_.pushBack(particle);
    ++created_;
    if (displayHandler_ != nullptr) {
        displayHandler_->particleAdded(*this, particle);
    }
}

void Emitter::removeParticle(Particle& particle) {
    particles_.remove(particle);
    if (displayHandler_ != nullptr) {
        displayHandler_->particleRemoved(*this, particle);
    }
    // Released last: the handler above still reads the particle's values and slot.
    pool_.release(&particle);
}

void Emitter::step() {
    const int count = counter_ ? counter_->updateCount(random_) : 0;
    for (int i = 0; i < count; ++i) {
        createParticle();
    }
    for (Particle* particle = particles_.front(); particle != nullptr;) {
        // Fetched before the actions, because removal clears the links and the pool reuses next_
        // for its free list.
        Particle* next = ParticleList::next(*particle);
        for (auto& action : actions_) {
            action->update(*particle);
            if (particle->dead) {
                break;
            }
        }
        if (particle->dead) {
            removeParticle(*particle);
        }
        particle = next;
    }
    if (displayHandler_ != nullptr) {
        displayHandler_->particlesUpdated(*this);
    }
}

void Emitter::killAllParticles() {
    while (Particle* particle = particles_.front()) {
        removeParticle(*particle);
    }
}

}  // namespace platform::particles
