#pragma once

#include <memory>
#include <string>

#include "model/emitters/StarEmitter.h"
#include "platform/particles/PointZone.h"

namespace vellodrim {

// A red spray from the cell of a refused swap.
class ErrorClickEmitter final : public StarEmitter {
  public:
    ErrorClickEmitter(platform::particles::ParticlePool& pool, platform::Random& random,
                      std::unique_ptr<platform::particles::Counter> counter,
                      std::string currentIco);

    // Where the stars are born; the layer fills in its place and size.
    platform::particles::PointZone& point() { return *point_; }

  private:
    ErrorClickEmitter(platform::particles::ParticlePool& pool, platform::Random& random,
                      std::unique_ptr<platform::particles::Counter> counter, std::string currentIco,
                      std::shared_ptr<platform::particles::PointZone> zone);

    std::shared_ptr<platform::particles::PointZone> point_;
};

}  // namespace vellodrim
