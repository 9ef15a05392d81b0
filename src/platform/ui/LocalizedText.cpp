/*
 * Looks a string up by key, passes it through the formatter if there is one, and hands it to the
 * target at construction, on each resource change and on demand.
 */
#include "platform/ui/LocalizedText.h"

namespace platform::ui {

// The target is captured by reference, so it must outlive this binding.
LocalizedText::LocalizedText(platform::Property<std::string>& target, std::string key,
                             Format format, ResourceManager& resources)
    : LocalizedText([&target](const std::string& text) { target.set(text); }, std::move(key),
                    std::move(format), resources) {}

LocalizedText::LocalizedText(Apply apply, std::string key, Format format,
                             ResourceManager& resources)
    : apply_(std::move(apply)),
      key_(std::move(key)),
      format_(std::move(format)),
      resources_(resources) {
    connection_ = resources_.onChange([this] { refresh(); });
    refresh();
}

void LocalizedText::setKey(std::string key) {
    key_ = std::move(key);
    refresh();
}

void LocalizedText::refresh() {
    std::string text = resources_.getString(key_);
    apply_(format_ ? format_(text) : text);
}

}  // namespace platform::ui
