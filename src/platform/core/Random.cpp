/*
 * Makes generators seeded from std::random_device, or from a process-wide counter while a
 * fixed-seed scope is alive; the mutex guards that counter.
 */
#include "platform/core/Random.h"

#include <mutex>

namespace platform {

namespace {

std::mutex seedsMutex;
// The seed of the next generator while fixed seeds are asked for.
std::optional<std::uint64_t> nextFixedSeed;

}  // namespace

std::unique_ptr<Random> makeUnseededRandom() {
    {
        const std::lock_guard lock(seedsMutex);
        if (nextFixedSeed) {
            // A first seed of 7 gives generators seeded 7, 8, 9 and so on.
            return std::make_unique<SeededRandom>((*nextFixedSeed)++);
        }
    }
    std::random_device device;
    const std::uint64_t seed = (static_cast<std::uint64_t>(device()) << 32) ^ device();
    return std::make_unique<SeededRandom>(seed);
}

ScopedFixedSeeds::ScopedFixedSeeds(std::uint64_t firstSeed) {
    const std::lock_guard lock(seedsMutex);
    // Keeps the outer scope's counter as it stands, so its sequence later resumes where it
    // stopped.
    previous_ = nextFixedSeed;
    nextFixedSeed = firstSeed;
}

ScopedFixedSeeds::~ScopedFixedSeeds() {
    const std::lock_guard lock(seedsMutex);
    nextFixedSeed = previous_;
}

}  // namespace platform
