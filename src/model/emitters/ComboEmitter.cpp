/*
 * Sets up a star emitter whose birth zone is a circle's outline that stays adjustable from
 * outside. The speed range is 10 - 4 to 10 + 4, and the longest life is 5 + 25 frames.
 */
#include "model/emitters/ComboEmitter.h"

namespace vellodrim {

namespace {
// Stars fly out at 6 to 14 pixels a frame, live up to 30 frames and grow to at most 0.6.
constexpr StarEmitter::Numbers NUMBERS{
    .speed = 10, .speedSpread = 4, .life = 5, .lifeSpread = 25, .scaleIn = 50, .scaleOut = 100};
}  // namespace

ComboEmitter::ComboEmitter(platform::particles::ParticlePool& pool, platform::Random& random,
                           std::unique_ptr<platform::particles::Counter> counter,
                           std::string currentIco)
    : ComboEmitter(pool, random, std::move(counter), std::move(currentIco),
                   std::make_shared<platform::particles::CircleContourZone>()) {}

// The base and point_ must share one zone, or changes made through point() would not reach the
// emitter. The base is initialised first and takes a copy of the pointer, so the move into point_
// comes safely last.
ComboEmitter::ComboEmitter(platform::particles::ParticlePool& pool, platform::Random& random,
                           std::unique_ptr<platform::particles::Counter> counter,
                           std::string currentIco,
                           std::shared_ptr<platform::particles::CircleContourZone> zone)
    : StarEmitter(pool, random, std::move(counter), std::move(currentIco), zone, NUMBERS),
      point_(std::move(zone)) {}

}  // namespace vellodrim
