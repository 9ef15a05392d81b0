/*
 * Stores listeners by event type and delivers an event first to the dispatcher it is sent to,
 * then, if it bubbles, up the chain of bubbleParent(). During this target() stays the first
 * dispatcher, while currentTarget() follows the one whose listeners are running.
 */
#include "platform/core/Event.h"

namespace platform {

// Takes over what the event is but not how far its dispatch got. Self-assignment is skipped, as it
// would wipe that state.
Event& Event::operator=(const Event& other) {
    if (this != &other) {
        type_ = other.type_;
        bubbles_ = other.bubbles_;
        cancelable_ = other.cancelable_;
        propagationStopped_ = false;
        defaultPrevented_ = false;
        target_ = nullptr;
        currentTarget_ = nullptr;
    }
    return *this;
}

Connection EventDispatcher::addEventListener(const std::string& type, EventListener listener) {
    auto& signal = listeners_[type];
    if (!signal) {
        signal = std::make_unique<Signal<Event&>>();
    }
    return signal->connect(std::move(listener));
}

// The entry for a type stays in the map once made, so finding it is not enough.
bool EventDispatcher::hasEventListener(const std::string& type) const {
    auto it = listeners_.find(type);
    return it != listeners_.end() && !it->second->empty();
}

void EventDispatcher::notifyListeners(Event& event) {
    auto it = listeners_.find(event.type());
    if (it == listeners_.end()) {
        return;
    }
    event.currentTarget_ = this;
    it->second->emit(event);
}

bool EventDispatcher::dispatchEvent(Event& event) {
    // An event object may be dispatched again (re-posted on the bus); it starts afresh each time.
    event.target_ = this;
    event.propagationStopped_ = false;
    notifyListeners(event);
    if (event.bubbles()) {
        // A stop takes effect before the next parent: if a parent's listener stops the event, the
        // dispatchers above that parent are not notified.
        for (auto* node = bubbleParent(); node && !event.isPropagationStopped();
             node = node->bubbleParent()) {
            node->notifyListeners(event);
        }
    }
    event.currentTarget_ = nullptr;
    return !event.isDefaultPrevented();
}

}  // namespace platform
