#pragma once

#include <memory>

#include "platform/ui/Color.h"
#include "platform/ui/Group.h"

namespace platform::ui {

// A group with a look of its own behind its children: a background colour, rounded corners and
// a border. Unlike a plain group it takes touches on its whole box.
class BorderContainer : public Group {
  public:
    BorderContainer();
    explicit BorderContainer(std::unique_ptr<Layout> layout);

    void setBackground(Color color);
    void setCornerRadius(float radius);
    // A weight of 0 draws no border.
    void setBorder(Color color, float weight);

    void draw(Canvas& canvas) override;

  private:
    Color background_{0, 0, 0, 0};
    float radius_ = 0;
    Color border_{};
    float borderWeight_ = 0;
};

}  // namespace platform::ui
