/*
 * Subscribes once per event type on the event bus and on each extra dispatcher, and sends what
 * arrives to that type's route. Since on() and listenOn() each cover what the other has registered
 * so far, they may be called in either order.
 */
#include "platform/eventmap/EventMap.h"

#include "platform/core/EventBus.h"

namespace platform::eventmap {

EventMap::EventMap(InstanceCache& cache) : cache_(cache) {}

void EventMap::listenOn(EventDispatcher& dispatcher) {
    extraDispatchers_.push_back(&dispatcher);
    for (const auto& [type, route] : routes_) {
        subscribe(dispatcher, type);
    }
}

EventMap::Route& EventMap::on(const std::string& type) {
    auto it = routes_.find(type);
    if (it != routes_.end()) {
        return *it->second;
    }
    auto& route = routes_[type];
    route.reset(new Route(&cache_));
    subscribe(EventBus::instance(), type);
    for (auto* dispatcher : extraDispatchers_) {
        subscribe(*dispatcher, type);
    }
    return *route;
}

void EventMap::subscribe(EventDispatcher& dispatcher, const std::string& type) {
    subscriptions_ +=
        dispatcher.addEventListener(type, [this, type](Event& event) { handle(type, event); });
}

void EventMap::handle(const std::string& type, Event& event) {
    auto& route = *routes_.at(type);
    if (route.once_) {
        if (route.ran_) {
            return;
        }
        // Marked before the actions run, so an action that posts the same type does not start the
        // route again. The mark is shared by all dispatchers.
        route.ran_ = true;
    }
    // A copy: an action may declare routes while it runs.
    auto actions = route.actions_;
    for (auto& action : actions) {
        action(event);
    }
}

}  // namespace platform::eventmap
