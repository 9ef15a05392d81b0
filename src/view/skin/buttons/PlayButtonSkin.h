#pragma once

#include <memory>

#include "platform/ui/BitmapImage.h"
#include "platform/ui/Skin.h"

namespace vellodrim {

// The start page's big round play button: one fixed picture, no label.
class PlayButtonSkin : public platform::ui::Skin {
  public:
    static constexpr const char* PICTURE = "images/ui/play_button";

    PlayButtonSkin();

  protected:
    void layoutChildren(float width, float height) override;

  private:
    std::shared_ptr<platform::ui::BitmapImage> picture_;
};

}  // namespace vellodrim
