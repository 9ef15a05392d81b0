/*
 * Chains particles through their own prev_ and next_, so the list owns nothing and a particle can
 * be in only one list at a time. A walk starts at the head and ends at null, which is also what a
 * default Iterator holds.
 */
#pragma once

#include <cstddef>
#include <iterator>

#include "platform/particles/Particle.h"

namespace platform::particles {

// The living particles of one emitter in the order of their birth, linked through the
// particles themselves so that adding and removing one never allocates.
class ParticleList {
  public:
    class Iterator {
      public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Particle;
        using difference_type = std::ptrdiff_t;
        using pointer = Particle*;
        using reference = Particle&;

        Iterator() = default;
        explicit Iterator(Particle* p) : p_(p) {}
        Particle& operator*() const { return *p_; }
        Particle* operator->() const { return p_; }
        Iterator& operator++() {
            // Reads the link of the current particle, so that particle must still be in the list,
            // and end() must not be advanced.
            p_ = p_->next_;
            return *this;
        }
        Iterator operator++(int) {
            Iterator old = *this;
            ++*this;
            return old;
        }
        bool operator==(const Iterator&) const = default;

      private:
        Particle* p_ = nullptr;
    };

    ParticleList() = default;
    // A copy would share one chain of links while keeping its own head, tail and size.
    ParticleList(const ParticleList&) = delete;
    ParticleList& operator=(const ParticleList&) = delete;

    Iterator begin() const { return Iterator(head_); }
    Iterator end() const { return Iterator(); }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

    Particle* front() const { return head_; }
    // Null after the last particle; a loop that removes particles must call this before the
    // removal clears the link.
    static Particle* next(const Particle& p) { return p.next_; }

    void pushBack(Particle& p);
    void remove(Particle& p);

  private:
    Particle* head_ = nullptr;
    Particle* tail_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace platform::particles
