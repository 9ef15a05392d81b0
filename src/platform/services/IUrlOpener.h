#pragma once

#include <string>

#include "platform/services/UrlEncoding.h"

namespace platform::services {

// Opens a web page or a mail draft with the system's own program. The check sits here, before
// any implementation, so no address other than http, https or mailto ever reaches the system.
class IUrlOpener {
  public:
    virtual ~IUrlOpener() = default;
    // False when the address is refused or the system could not open it.
    bool openUrl(const std::string& url) { return isOpenableUrl(url) && doOpenUrl(url); }

  protected:
    virtual bool doOpenUrl(const std::string& url) = 0;
};

}  // namespace platform::services
