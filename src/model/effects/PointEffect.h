#pragma once

#include "model/effects/GameTextEffect.h"

namespace vellodrim {

// A run's experience over the board: fades in rising from the run, holds, drifts on while
// fading out, and is left at its normal size for the next use.
class PointEffect : public GameTextEffect {
  public:
    PointEffect();
};

}  // namespace vellodrim
