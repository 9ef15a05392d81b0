#pragma once

#include "model/effects/GameTextEffect.h"

namespace vellodrim {

// The combo banner: drops 40 pixels into place, bounces four times, holds, then rises away.
class ComboEffect : public GameTextEffect {
  public:
    ComboEffect();
};

}  // namespace vellodrim
