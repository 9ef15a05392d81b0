/*
 * Builds an animation of about 960 ms (60 + 420 + 480) that lifts the text 64 pixels in all (36 +
 * 28).
 */
#include "model/effects/BattleEffect.h"

namespace vellodrim {

BattleEffect::BattleEffect() {
    addPause(60);
    auto& appear = addParallel();
    appear.add(fade(0, 1, 180));
    appear.add(moveBy(0, -36, 420));
    auto& vanish = addParallel();
    vanish.add(fade(1, 0, 480));
    vanish.add(moveBy(0, -28, 480));
}

}  // namespace vellodrim
