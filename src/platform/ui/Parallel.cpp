/*
 * Counts down the children still running; begin() sets the full count before starting any, so a
 * child ending at once is counted.
 */
#include "platform/ui/Parallel.h"

namespace platform::ui {

void Parallel::begin() {
    disconnectChildren();
    running_ = children_.size();
    for (std::size_t i = 0; i < children_.size(); ++i) {
        playChild(i);
    }
}

bool Parallel::advance(double) {
    return running_ == 0;
}

void Parallel::childEnded(std::size_t) {
    if (running_ > 0 && --running_ == 0) {
        finish();
    }
}

}  // namespace platform::ui
