#pragma once

#include <string>
#include <vector>

#include "platform/core/Signal.h"
#include "platform/ui/Component.h"

namespace platform::ui {

// An animated clip: the frames of the clip folder assets/<clipId>/ ("<clipId>/00", ...), or an
// explicit list of pictures. Frames are numbered from 1. A clip whose folder has no frames is
// one still frame showing the picture <clipId> itself.
//
// A new clip plays. By default it steps itself on every frame of Scheduler::current() while
// it plays (and costs nothing while stopped); with manual stepping its owner calls step()
// instead, which also steps the child clips that are stepped manually. At the last frame a
// looping clip goes back to frame 1, any other stops there.
class MovieClip : public Component {
  public:
    // frameCount 0: as many frames as the folder holds (AssetMetrics).
    explicit MovieClip(std::string clipId = {}, int frameCount = 0);
    explicit MovieClip(std::vector<std::string> frames);
    ~MovieClip() override;

    const std::string& clipId() const { return clipId_; }
    int totalFrames() const { return static_cast<int>(frames_.size()); }
    int currentFrame() const { return current_; }
    const std::string& currentFrameId() const { return frames_[current_ - 1]; }
    bool isPlaying() const { return playing_; }
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }

    void play();
    void stop();
    // Frames outside 1..totalFrames are clamped.
    void gotoAndStop(int frame);
    void gotoAndPlay(int frame);
    void nextFrame();

    bool manualStepping() const { return manual_; }
    void setManualStepping(bool manual);
    // One frame on, when playing; then the manually stepped child clips.
    void step();

    void draw(Canvas& canvas) override;

  protected:
    void measure(float& width, float& height) override;

  private:
    void showFrame(int frame);
    void updateTicking();

    std::string clipId_;
    std::vector<std::string> frames_;
    int current_ = 1;
    bool playing_ = true;
    bool loop_ = true;
    bool manual_ = false;
    Connection ticking_;
};

}  // namespace platform::ui
