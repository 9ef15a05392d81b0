#pragma once

#include "model/effects/GameTextEffect.h"

namespace vellodrim {

// A fighter's amount: appears while rising over the portrait, then rises on and fades.
class BattleEffect : public GameTextEffect {
  public:
    BattleEffect();
};

}  // namespace vellodrim
