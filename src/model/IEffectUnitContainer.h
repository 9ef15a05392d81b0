#pragma once

#include <cstdint>
#include <string>

namespace vellodrim {

// The action clips and numbers shown over one fighter.
class IEffectUnitContainer {
  public:
    virtual ~IEffectUnitContainer() = default;
    virtual void playAnimationEffect(const std::string& clip, int value, std::uint32_t colour) = 0;
};

}  // namespace vellodrim
