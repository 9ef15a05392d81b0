/*
 * Links and unlinks particles in constant time through the pointers they carry. A particle being
 * removed must be in this very list, since a missing neighbour is taken to mean the head or tail.
 */
#include "platform/particles/ParticleList.h"

namespace platform::particles {

void ParticleList::pushBack(Particle& p) {
    p.prev_ = tail_;
    p.next_ = nullptr;
    if (tail_ != nullptr) {
        tail_->next_ = &p;
    } else {
        head_ = &p;
    }
    tail_ = &p;
    ++size_;
}

void ParticleList::remove(Particle& p) {
    if (p.prev_ != nullptr) {
        p.prev_->next_ = p.next_;
    } else {
        head_ = p.next_;
    }
    if (p.next_ != nullptr) {
        p.next_->prev_ = p.prev_;
    } else {
        tail_ = p.prev_;
    }
    p.prev_ = nullptr;
    p.next_ = nullptr;
    --size_;
}

}  // namespace platform::particles
