#pragma once

#include <string>

namespace platform::services {

class IClipboard {
  public:
    virtual ~IClipboard() = default;
    // False when the system refused the text.
    virtual bool setText(const std::string& text) = 0;
};

}  // namespace platform::services
