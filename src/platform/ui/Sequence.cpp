/*
 * Plays its children one at a time: begin() starts the first and childEnded() the next, with next_
 * already one past the child playing, so halt(true) starts from the first child that has not yet
 * played.
 */
#include "platform/ui/Sequence.h"

namespace platform::ui {

void Sequence::begin() {
    disconnectChildren();
    next_ = 0;
    if (!children_.empty()) {
        playChild(next_++);
    }
}

bool Sequence::advance(double) {
    return children_.empty();
}

void Sequence::childEnded(std::size_t) {
    if (next_ < children_.size()) {
        playChild(next_++);
    } else {
        finish();
    }
}

void Sequence::halt(bool toEnd) {
    CompositeEffect::halt(toEnd);
    if (toEnd) {
        for (; next_ < children_.size(); ++next_) {
            Effect& child = *children_[next_];
            child.inheritTargets(*this);
            child.play();
            child.end();
        }
    }
}

}  // namespace platform::ui
