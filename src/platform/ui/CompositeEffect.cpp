/*
 * Starts children with borrowed targets and halts them together; subclasses decide what follows a
 * child's end.
 */
#include "platform/ui/CompositeEffect.h"

namespace platform::ui {

void CompositeEffect::playChild(std::size_t index) {
    Effect& child = *children_[index];
    child.inheritTargets(*this);
    childConnections_ += child.onEnd([this, index] { childEnded(index); });
    child.play();
}

void CompositeEffect::halt(bool toEnd) {
    // Disconnected first, so the notifications that end() sends below can't reach childEnded() in
    // mid-halt.
    disconnectChildren();
    for (auto& child : children_) {
        if (toEnd) {
            if (!child->isPlaying()) {
                continue;
            }
            child->end();
        } else {
            child->cancel();
        }
    }
}

}  // namespace platform::ui
