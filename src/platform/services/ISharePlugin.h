/*
 * Passes a text with its subject and chooser title to the platform; no outcome is reported back.
 */
#pragma once

#include <string>

namespace platform::services {

// The system's share chooser.
class ISharePlugin {
  public:
    virtual ~ISharePlugin() = default;
    virtual void shareText(const std::string& subject, const std::string& text,
                           const std::string& chooserTitle) = 0;
};

}  // namespace platform::services
