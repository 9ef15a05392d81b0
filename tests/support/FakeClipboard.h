/*
 * Keeps each text passed to setText, even when accepts is false and the caller is told that the
 * copy failed.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/services/IClipboard.h"

namespace fakes {

class FakeClipboard final : public platform::services::IClipboard {
  public:
    bool setText(const std::string& text) override {
        texts.push_back(text);
        return accepts;
    }
    std::vector<std::string> texts;
    bool accepts = true;
};

}  // namespace fakes
