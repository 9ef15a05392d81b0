#pragma once

#include <functional>

#include "platform/core/Event.h"
#include "platform/core/Signal.h"

namespace platform::ui {

// A pop-up takes BACK for itself, as a phone's windows do: the stage hands keys to the pop-ups
// before anyone else, so while `popUp` shows, BACK runs `close` and is marked handled, and the
// screen beneath never hears it.
[[nodiscard]] Connection closeOnBack(EventDispatcher& popUp, std::function<void()> close);

}  // namespace platform::ui
