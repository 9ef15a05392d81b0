#pragma once

#include "platform/core/Event.h"

namespace platform {

// The application-wide event channel. Screens' bubbling events end up here (the root view
// forwards them) and non-visual code posts straight onto it.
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
