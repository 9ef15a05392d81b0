/*
 * Keeps the shared dispatcher in a function-local static, built on first use. reset() destroys the
 * old one, so a reference from instance() must not be held across it.
 */
#include "platform/core/EventBus.h"

#include <memory>

namespace platform {

namespace {
std::unique_ptr<EventDispatcher>& busStorage() {
    static std::unique_ptr<EventDispatcher> bus = std::make_unique<EventDispatcher>();
    return bus;
}
}  // namespace

EventDispatcher& EventBus::instance() {
    return *busStorage();
}

void EventBus::reset() {
    busStorage() = std::make_unique<EventDispatcher>();
}

}  // namespace platform
