#include "platform/ui/Skin.h"

#include <algorithm>
#include <cmath>

namespace platform::ui {

Skin::Skin() {
    // The host takes the touches; its skin is only looked at.
    setInputEnabled(false);
}

void Skin::setSkinState(const std::string& name) {
    if (states_.has(name)) {
        states_.setCurrentState(name);
    }
}

void Skin::setHostLabel(const std::string& label) {
    hostLabel_ = label;
}
void Skin::setHostIcon(const std::string& assetId) {
    hostIcon_ = assetId;
}

void Skin::setMinimumSize(float width, float height) {
    minWidth_ = width;
    minHeight_ = height;
    invalidateSize();
}

void Skin::measure(float& width, float& height) {
    Component::measure(width, height);
    width = std::max(width, minWidth_);
    height = std::max(height, minHeight_);
}

void Skin::layoutChildren(float width, float height) {
    // Parts without a position of their own fill the skin, so a background follows its size.
    for (const auto& child : children()) {
        if (!child->includeInLayout()) {
            continue;
        }
        float pw = child->percentWidth();
        float ph = child->percentHeight();
        child->setLayoutSize(std::isnan(pw) ? NAN : width * pw / 100.0f,
                             std::isnan(ph) ? NAN : height * ph / 100.0f);
    }
}

}  // namespace platform::ui
