#pragma once

#include <string>

#include "platform/particles/Initializer.h"

namespace platform::particles {

// The particle's picture, by asset id. Particles point at this initializer's string, so it
// must outlive them (the emitter that owns it does).
class ImageInitializer final : public Initializer {
  public:
    explicit ImageInitializer(std::string assetId) : assetId_(std::move(assetId)) {}

    const std::string& assetId() const { return assetId_; }
    void initialize(Particle& particle, Random& random) override;

  private:
    std::string assetId_;
};

}  // namespace platform::particles
