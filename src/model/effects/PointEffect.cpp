/*
 * Builds an animation whose relative moves lift the text 54 pixels in all (24 + 30).
 */
#include "model/effects/PointEffect.h"

namespace vellodrim {

PointEffect::PointEffect() {
    addPause(30);
    auto& appear = addParallel();
    appear.add(fade(0, 1, 200));
    appear.add(moveBy(0, -24, 320));
    addPause(380);
    auto& vanish = addParallel();
    vanish.add(fade(1, 0, 420));
    vanish.add(moveBy(0, -30, 420));
    // This step comes after the fade to 0, so it is not seen.
    add(scaleTo(1, 1, 30));
}

}  // namespace vellodrim
