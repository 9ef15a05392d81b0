/*
 * Keeps the subject, text and chooser title of each share in call order, copied so that they
 * outlive the caller's strings.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/services/ISharePlugin.h"

namespace fakes {

class FakeSharePlugin final : public platform::services::ISharePlugin {
  public:
    struct Shared {
        std::string subject, text, chooserTitle;
    };
    void shareText(const std::string& subject, const std::string& text,
                   const std::string& chooserTitle) override {
        shares.push_back({subject, text, chooserTitle});
    }
    std::vector<Shared> shares;
};

}  // namespace fakes
