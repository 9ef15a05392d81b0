#include "platform/core/Random.h"

namespace platform {

std::unique_ptr<Random> makeUnseededRandom() {
    std::random_device device;
    const std::uint64_t seed = (static_cast<std::uint64_t>(device()) << 32) ^ device();
    return std::make_unique<SeededRandom>(seed);
}

}  // namespace platform
