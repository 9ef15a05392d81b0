#pragma once

#include <string>

#include "platform/core/Observable.h"
#include "platform/ui/Component.h"

namespace platform::ui {

// A picture by asset id. Its measured size is the picture's natural size (AssetMetrics).
class BitmapImage : public Component {
  public:
    enum class ScaleMode {
        Stretch,    // fills the bounds, proportions may change
        Letterbox,  // fits inside the bounds, proportions kept, centred
        Zoom,       // covers the bounds, proportions kept, centred, what overflows is cut
        None,       // natural size at the top-left corner
    };

    explicit BitmapImage(std::string source = {});

    platform::Property<std::string> source{this, "source"};

    ScaleMode scaleMode() const { return scaleMode_; }
    void setScaleMode(ScaleMode mode);

    // Where the picture lands in local space under the scale mode.
    Rect pictureRect() const;

    void draw(Canvas& canvas) override;

  protected:
    void measure(float& width, float& height) override;

  private:
    ScaleMode scaleMode_ = ScaleMode::Stretch;
    platform::Connection sourceConnection_;
};

}  // namespace platform::ui
