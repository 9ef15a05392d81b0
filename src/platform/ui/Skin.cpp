#include "platform/ui/Skin.h"

#include <algorithm>

#include "platform/ui/BasicLayout.h"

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
    // Parts with a percent size take their share of the skin, so a background follows its size.
    applyPercentSizes(children(), width, height);
}

}  // namespace platform::ui
