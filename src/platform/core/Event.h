#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/core/Signal.h"

namespace platform {

class EventDispatcher;

// Base of every event. Events are handed to listeners by reference during a synchronous
// dispatch; a listener that needs an event later copies what it needs.
class Event {
  public:
    explicit Event(std::string type, bool bubbles = false, bool cancelable = false)
        : type_(std::move(type)), bubbles_(bubbles), cancelable_(cancelable) {}
    virtual ~Event() = default;
    // A copy is a new event: it has not been dispatched yet.
    Event(const Event& other)
        : type_(other.type_), bubbles_(other.bubbles_), cancelable_(other.cancelable_) {}
    Event& operator=(const Event& other);

    const std::string& type() const { return type_; }
    bool bubbles() const { return bubbles_; }
    bool cancelable() const { return cancelable_; }

    EventDispatcher* target() const { return target_; }
    EventDispatcher* currentTarget() const { return currentTarget_; }

    void stopPropagation() { propagationStopped_ = true; }
    bool isPropagationStopped() const { return propagationStopped_; }
    void preventDefault() {
        if (cancelable_) {
            defaultPrevented_ = true;
        }
    }
    bool isDefaultPrevented() const { return defaultPrevented_; }

    // Downcast helper for listeners of a known event class; null when the event is another kind.
    template <class E>
    const E* as() const {
        return dynamic_cast<const E*>(this);
    }

  private:
    friend class EventDispatcher;
    std::string type_;
    bool bubbles_;
    bool cancelable_;
    bool propagationStopped_ = false;
    bool defaultPrevented_ = false;
    EventDispatcher* target_ = nullptr;
    EventDispatcher* currentTarget_ = nullptr;
};

using EventListener = std::function<void(Event&)>;

// Listeners by event type. Dispatch is synchronous and depth first: a listener that dispatches
// another event runs that event's listeners to the end before it goes on.
class EventDispatcher {
  public:
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    virtual ~EventDispatcher() = default;

    [[nodiscard]] Connection addEventListener(const std::string& type, EventListener listener);
    bool hasEventListener(const std::string& type) const;

    // Returns false when a listener prevented the default of a cancelable event.
    bool dispatchEvent(Event& event);

  protected:
    // The next dispatcher up the chain for bubbling events (a component's parent); none here.
    virtual EventDispatcher* bubbleParent() const { return nullptr; }
    void notifyListeners(Event& event);

  private:
    std::map<std::string, std::unique_ptr<Signal<Event&>>, std::less<>> listeners_;
};

}  // namespace platform
