/*
 * Builds an animation from relative moves that ends 20 pixels above its start (40 down, 60 up).
 */
#include "model/effects/ComboEffect.h"

namespace vellodrim {

ComboEffect::ComboEffect() {
    addPause(120);
    auto& drop = addParallel();
    drop.add(fade(0, 1, 200));
    drop.add(moveBy(0, 40, 200));
    // The offsets sum to 0, so the text rests where the drop left it.
    const float bounces[] = {-20, 16, -8, 12};
    for (float dy : bounces) {
        auto& bounce = addParallel();
        bounce.add(moveBy(0, dy, 110));
    }
    addPause(650);
    auto& away = addParallel();
    away.add(fade(1, 0, 380));
    away.add(moveBy(0, -60, 380));
    addPause(40);
}

}  // namespace vellodrim
