/*
 * Steps through a list of picture ids and draws the current one into the component's bounds.
 * play(), stop() and setManualStepping() set a flag and then call updateTicking(), which takes or
 * drops the per-frame subscription to match. Both that subscription and step() advance through
 * nextFrame().
 */
#include "platform/ui/MovieClip.h"

#include <algorithm>

#include "platform/core/Scheduler.h"
#include "platform/ui/AssetMetrics.h"
#include "platform/ui/Canvas.h"

namespace platform::ui {

MovieClip::MovieClip(std::string clipId, int frameCount) : clipId_(std::move(clipId)) {
    int count = frameCount > 0 ? frameCount : AssetMetrics::current().clipFrameCount(clipId_);
    for (int i = 0; i < count; ++i) {
        frames_.push_back(AssetMetrics::clipFrameId(clipId_, i));
    }
    // frames_ must not be empty: currentFrameId(), measure() and the clamp in showFrame() all rely
    // on a first frame.
    if (frames_.empty()) {
        frames_.push_back(clipId_);
    }
    updateTicking();
}

MovieClip::MovieClip(std::vector<std::string> frames) : frames_(std::move(frames)) {
    if (frames_.empty()) {
        frames_.emplace_back();
    }
    updateTicking();
}

MovieClip::~MovieClip() = default;

void MovieClip::updateTicking() {
    // A single frame has nothing to step to, so it holds no subscription even while playing.
    bool wanted = playing_ && !manual_ && totalFrames() > 1;
    if (wanted && !ticking_.connected()) {
        ticking_ = Scheduler::current().onFrame([this] { nextFrame(); });
    } else if (!wanted) {
        ticking_.disconnect();
    }
}

void MovieClip::showFrame(int frame) {
    frame = std::clamp(frame, 1, totalFrames());
    if (frame != current_) {
        current_ = frame;
        // Every frame is drawn into the clip's bounds.
        invalidateDrawing();
    }
}

void MovieClip::play() {
    playing_ = true;
    updateTicking();
}

void MovieClip::stop() {
    playing_ = false;
    updateTicking();
}

void MovieClip::gotoAndStop(int frame) {
    showFrame(frame);
    stop();
}

void MovieClip::gotoAndPlay(int frame) {
    showFrame(frame);
    play();
}

void MovieClip::nextFrame() {
    // With 3 frames the order is 1, 2, 3 and then 1 again when looping, or a stop at 3.
    if (current_ < totalFrames()) {
        showFrame(current_ + 1);
    } else if (loop_) {
        showFrame(1);
    } else {
        stop();
    }
}

void MovieClip::setManualStepping(bool manual) {
    manual_ = manual;
    updateTicking();
}

void MovieClip::step() {
    if (playing_) {
        nextFrame();
    }
    // Runs even when this clip is stopped, so manually stepped children keep going.
    for (const auto& child : children()) {
        if (auto* clip = dynamic_cast<MovieClip*>(child.get()); clip && clip->manual_) {
            clip->step();
        }
    }
}

void MovieClip::measure(float& width, float& height) {
    // Only the first frame counts, so the measured size does not change as the clip plays.
    auto size = AssetMetrics::current().imageSize(frames_.front());
    Component::measure(width, height);
    width = std::max(width, size.width);
    height = std::max(height, size.height);
}

void MovieClip::draw(Canvas& canvas) {
    if (!canvas.culled() && !currentFrameId().empty()) {
        canvas.drawImage(currentFrameId(), bounds());
    }
}

}  // namespace platform::ui
