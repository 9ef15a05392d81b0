#pragma once

#include "platform/ui/Color.h"
#include "platform/ui/Component.h"

namespace platform::ui {

// A rectangle filled with a colour, optionally rounded and outlined. Its size is set by hand
// or by its layout (it measures 0 x 0).
class FilledRect : public Component {
  public:
    FilledRect() = default;
    explicit FilledRect(Color fill) : fill_(fill) {}

    Color fill() const { return fill_; }
    void setFill(Color color);
    float radius() const { return radius_; }
    void setRadius(float radius);
    // A thickness of 0 draws no outline.
    void setStroke(Color color, float thickness);

    void draw(Canvas& canvas) override;

  private:
    Color fill_{0, 0, 0, 0};
    float radius_ = 0;
    Color stroke_{};
    float strokeThickness_ = 0;
};

}  // namespace platform::ui
