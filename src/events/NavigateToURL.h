#pragma once

#include <string>

#include "platform/core/Event.h"

namespace vellodrim {

// A link to one of the maker's pages; the type names the page.
class NavigateToURL : public platform::Event {
  public:
    static constexpr const char* NAVIGATE_TO_ANDROID_MARKET = "NAVIGATE_TO_ANDROID_MARKET";
    static constexpr const char* NAVIGATE_TO_QUILLFEN = "NAVIGATE_TO_QUILLFEN";
    static constexpr const char* NAVIGATE_TO_RPG = "NAVIGATE_TO_RPG";

    explicit NavigateToURL(std::string type, bool bubbles = true, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable) {}
};

}  // namespace vellodrim
