#pragma once

#include <memory>
#include <string>

#include "model/emitters/StarEmitter.h"
#include "platform/particles/RectContourZone.h"

namespace vellodrim {

// Stars glittering in place along the outline of the hinted pair of cells.
class RevealEmitter final : public StarEmitter {
  public:
    RevealEmitter(platform::particles::ParticlePool& pool, platform::Random& random,
                  std::unique_ptr<platform::particles::Counter> counter, std::string currentIco);

    // Where the stars are born; the layer fills in its place and size.
    platform::particles::RectContourZone& point() { return *point_; }

  private:
    RevealEmitter(platform::particles::ParticlePool& pool, platform::Random& random,
                  std::unique_ptr<platform::particles::Counter> counter, std::string currentIco,
                  std::shared_ptr<platform::particles::RectContourZone> zone);

    std::shared_ptr<platform::particles::RectContourZone> point_;
};

}  // namespace vellodrim
