#pragma once

#include <vector>

#include "platform/ui/Canvas.h"
#include "platform/ui/Color.h"
#include "platform/ui/Component.h"

namespace platform::ui {

// A rectangle filled with a colour or a linear gradient, optionally rounded (plain fills only)
// and outlined. Its size is set by hand
// or by its layout (it measures 0 x 0).
class FilledRect : public Component {
  public:
    FilledRect() = default;
    explicit FilledRect(Color fill) : fill_(fill) {}

    Color fill() const { return fill_; }
    void setFill(Color color);
    float radius() const { return radius_; }
    void setRadius(float radius);
    // A gradient replaces the plain fill while it has stops.
    const std::vector<GradientStop>& gradient() const { return gradient_; }
    void setGradient(std::vector<GradientStop> stops, bool vertical = true);
    // A thickness of 0 draws no outline.
    void setStroke(Color color, float thickness);

    void draw(Canvas& canvas) override;

  private:
    Color fill_{0, 0, 0, 0};
    float radius_ = 0;
    Color stroke_{};
    float strokeThickness_ = 0;
    std::vector<GradientStop> gradient_;
    bool gradientVertical_ = true;
};

}  // namespace platform::ui
