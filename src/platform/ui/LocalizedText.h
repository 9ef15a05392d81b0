#pragma once

#include <functional>
#include <string>

#include "platform/core/Observable.h"
#include "platform/ui/ResourceManager.h"

namespace platform::ui {

// A text bound to a key of the resource bundles: it is applied now and again each time the
// locale chain changes, until the binding is destroyed.
//   LocalizedText title{label.text, "startPage.title"};
// A formatter turns the looked-up text into the shown one (for texts built around a value).
class LocalizedText {
  public:
    using Apply = std::function<void(const std::string&)>;
    using Format = std::function<std::string(const std::string&)>;

    LocalizedText(platform::Property<std::string>& target, std::string key, Format format = {},
                  ResourceManager& resources = ResourceManager::current());
    LocalizedText(Apply apply, std::string key, Format format = {},
                  ResourceManager& resources = ResourceManager::current());
    LocalizedText(const LocalizedText&) = delete;
    LocalizedText& operator=(const LocalizedText&) = delete;

    const std::string& key() const { return key_; }
    void setKey(std::string key);
    // Looks the text up again (for a formatter whose value changed).
    void refresh();

  private:
    Apply apply_;
    std::string key_;
    Format format_;
    ResourceManager& resources_;
    Connection connection_;
};

}  // namespace platform::ui
