/*
 * Keeps the skin in step with the label, icon and enabled properties. The listeners pass on later
 * changes and setSkin() passes on the current values, so the skin may come before or after them.
 * Size goes both ways: the skin's measured size becomes the host's, and layout then stretches the
 * skin over the size the host was given.
 */
#include "platform/ui/SkinnableComponent.h"

namespace platform::ui {

SkinnableComponent::SkinnableComponent() {
    skinConnections_ += label.onChange([this](const std::string&, const std::string& now) {
        if (skin_) {
            skin_->setHostLabel(now);
            skin_->invalidateSize();
        }
    });
    skinConnections_ += icon.onChange([this](const std::string&, const std::string& now) {
        if (skin_) {
            skin_->setHostIcon(now);
            skin_->invalidateSize();
        }
    });
    skinConnections_ += enabled.onChange([this](bool, bool) {
        // Runs before the state is pushed, so an override can still change what skinStateName()
        // will return.
        enabledChanged();
        updateSkinState();
    });
}

void SkinnableComponent::setSkin(std::shared_ptr<Skin> skin) {
    if (skin_) {
        removeChild(*skin_);
    }
    skin_ = std::move(skin);
    if (skin_) {
        // Index 0 puts the skin before the host's other children.
        addChildAt(skin_, 0);
        skin_->setHostLabel(label());
        skin_->setHostIcon(icon());
        updateSkinState();
    }
}

std::string SkinnableComponent::skinStateName() const {
    return enabled() ? "normal" : "disabled";
}

void SkinnableComponent::updateSkinState() {
    if (skin_) {
        skin_->setSkinState(skinStateName());
    }
}

void SkinnableComponent::measure(float& width, float& height) {
    if (skin_) {
        width = skin_->measuredWidth();
        height = skin_->measuredHeight();
    } else {
        Component::measure(width, height);
    }
}

void SkinnableComponent::layoutChildren(float width, float height) {
    Component::layoutChildren(width, height);
    // After the default pass, which would take the skin's size away again.
    if (skin_) {
        skin_->move(0, 0);
        skin_->setLayoutSize(width, height);
    }
}

}  // namespace platform::ui
