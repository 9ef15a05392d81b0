#pragma once

#include "platform/ui/FilledRect.h"
#include "platform/ui/Label.h"
#include "platform/ui/Skin.h"

namespace platform::ui {

// A skin with no pictures: a rounded panel and the centred label, darker when down, at half
// opacity when disabled, tinted while selected. For controls whose real skin is not made yet.
class PlainButtonSkin : public Skin {
  public:
    PlainButtonSkin();

    void setHostLabel(const std::string& label) override;

  protected:
    void measure(float& width, float& height) override;
    void layoutChildren(float width, float height) override;

  private:
    std::shared_ptr<FilledRect> background_;
    std::shared_ptr<Label> label_;
};

}  // namespace platform::ui
