/*
 * Sets up a star emitter that gives birth along a rectangle's outline, which stays adjustable from
 * outside. Speed and spread are both 0, so the stars stay where they are born and trace the
 * outline; the longest life is 5 + 30 frames.
 */
#include "model/emitters/OpenRectAreaEmitter.h"

namespace vellodrim {

namespace {
// Still stars that live up to 35 frames and grow to at most 0.7.
constexpr StarEmitter::Numbers NUMBERS{
    .speed = 0, .speedSpread = 0, .life = 5, .lifeSpread = 30, .scaleIn = 50, .scaleOut = 100};
}  // namespace

// A named zone is needed twice, by the base and by point_, so this constructor makes it and
// delegates to the private one.
OpenRectAreaEmitter::OpenRectAreaEmitter(platform::particles::ParticlePool& pool,
                                         platform::Random& random,
                                         std::unique_ptr<platform::particles::Counter> counter,
                                         std::string currentIco)
    : OpenRectAreaEmitter(pool, random, std::move(counter), std::move(currentIco),
                          std::make_shared<platform::particles::RectContourZone>()) {}

// Bases are initialised before members, so zone is still set when the base copies it and is moved
// from only afterwards.
OpenRectAreaEmitter::OpenRectAreaEmitter(platform::particles::ParticlePool& pool,
                                         platform::Random& random,
                                         std::unique_ptr<platform::particles::Counter> counter,
                                         std::string currentIco,
                                         std::shared_ptr<platform::particles::RectContourZone> zone)
    : StarEmitter(pool, random, std::move(counter), std::move(currentIco), zone, NUMBERS),
      point_(std::move(zone)) {}

}  // namespace vellodrim
