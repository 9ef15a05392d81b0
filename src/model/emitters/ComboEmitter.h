#pragma once

#include <memory>
#include <string>

#include "model/emitters/StarEmitter.h"
#include "platform/particles/CircleContourZone.h"

namespace vellodrim {

// A ring of stars flying out from a circle over the board after a combo.
class ComboEmitter final : public StarEmitter {
  public:
    ComboEmitter(platform::particles::ParticlePool& pool, platform::Random& random,
                 std::unique_ptr<platform::particles::Counter> counter, std::string currentIco);

    // Where the stars are born; the layer fills in its place and size.
    platform::particles::CircleContourZone& point() { return *point_; }

  private:
    ComboEmitter(platform::particles::ParticlePool& pool, platform::Random& random,
                 std::unique_ptr<platform::particles::Counter> counter, std::string currentIco,
                 std::shared_ptr<platform::particles::CircleContourZone> zone);

    std::shared_ptr<platform::particles::CircleContourZone> point_;
};

}  // namespace vellodrim
