#pragma once

#include "model/BoardGeometry.h"

namespace vellodrim {

// Floating numbers over the board.
class IEffectTextContainer {
  public:
    virtual ~IEffectTextContainer() = default;
    // The value floats up from the rectangle's centre.
    virtual void showEffect(int value, BoardRect rect) = 0;
};

}  // namespace vellodrim
