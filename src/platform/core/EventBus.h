#pragma once

#include "platform/core/Event.h"

namespace platform {

// The application-wide event channel for non-visual code (the managers, the sound settings),
// which posts straight onto it. The screens' bubbling events do not come here: the event map
// hears them on the application and on the pop-up layer.
class EventBus {
  public:
    static EventDispatcher& instance();
    static void post(Event& event) { instance().dispatchEvent(event); }
    template <class E>
    static void post(E&& event) requires(!std::is_lvalue_reference_v<E>) {
        instance().dispatchEvent(event);
    }
    // Drops every listener; for tests that build the application anew.
    static void reset();
};

}  // namespace platform
