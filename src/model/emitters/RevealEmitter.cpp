/*
 * Places stars on a rectangle's outline, where they stay for their whole life because both speed
 * numbers are 0. The base's position initializer and point_ share one zone, so the outline set
 * through point() is the one the stars are born on.
 */
#include "model/emitters/RevealEmitter.h"

namespace vellodrim {

namespace {
// Still stars that live up to 25 frames and grow to at most 25 / 70.
constexpr StarEmitter::Numbers NUMBERS{
    .speed = 0, .speedSpread = 0, .life = 5, .lifeSpread = 20, .scaleIn = 70, .scaleOut = 120};
}  // namespace

// Creates the zone here so that the private constructor can hand the same object to both holders.
RevealEmitter::RevealEmitter(platform::particles::ParticlePool& pool, platform::Random& random,
                             std::unique_ptr<platform::particles::Counter> counter,
                             std::string currentIco)
    : RevealEmitter(pool, random, std::move(counter), std::move(currentIco),
                    std::make_shared<platform::particles::RectContourZone>()) {}

// The base takes its copy of zone before point_ moves from it; bases are initialized before
// members.
RevealEmitter::RevealEmitter(platform::particles::ParticlePool& pool, platform::Random& random,
                             std::unique_ptr<platform::particles::Counter> counter,
                             std::string currentIco,
                             std::shared_ptr<platform::particles::RectContourZone> zone)
    : StarEmitter(pool, random, std::move(counter), std::move(currentIco), zone, NUMBERS),
      point_(std::move(zone)) {}

}  // namespace vellodrim
