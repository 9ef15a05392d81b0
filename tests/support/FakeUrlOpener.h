#pragma once

#include <string>
#include <vector>

#include "platform/services/IUrlOpener.h"

namespace fakes {

// Records the addresses that passed the opener's check and would have reached the system.
class FakeUrlOpener final : public platform::services::IUrlOpener {
  public:
    std::vector<std::string> opened;

  protected:
    bool doOpenUrl(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
};

}  // namespace fakes
