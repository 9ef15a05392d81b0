/*
 * Sets up a star emitter that gives birth at a single point, which stays adjustable from outside.
 * The speed range is 3 - 2 to 3 + 2, and the longest life is 3 + 12 frames.
 */
#include "model/emitters/ErrorClickEmitter.h"

namespace vellodrim {

namespace {
// Stars fly out at 1 to 5 pixels a frame, live up to 15 frames and grow to at most 0.5.
constexpr StarEmitter::Numbers NUMBERS{
    .speed = 3, .speedSpread = 2, .life = 3, .lifeSpread = 12, .scaleIn = 30, .scaleOut = 60};
}  // namespace

// The zone is made here and handed to the private constructor, because it has to exist before the
// base is initialised and still be reachable afterwards for point_.
ErrorClickEmitter::ErrorClickEmitter(platform::particles::ParticlePool& pool,
                                     platform::Random& random,
                                     std::unique_ptr<platform::particles::Counter> counter,
                                     std::string currentIco)
    : ErrorClickEmitter(pool, random, std::move(counter), std::move(currentIco),
                        std::make_shared<platform::particles::PointZone>()) {}

// The base gets a copy of the pointer before point_ takes the original, so point() changes the
// very zone the emitter was given.
ErrorClickEmitter::ErrorClickEmitter(platform::particles::ParticlePool& pool,
                                     platform::Random& random,
                                     std::unique_ptr<platform::particles::Counter> counter,
                                     std::string currentIco,
                                     std::shared_ptr<platform::particles::PointZone> zone)
    : StarEmitter(pool, random, std::move(counter), std::move(currentIco), zone, NUMBERS),
      point_(std::move(zone)) {}

}  // namespace vellodrim
