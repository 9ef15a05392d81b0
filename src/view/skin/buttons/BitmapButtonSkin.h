#pragma once

#include <memory>
#include <string>

#include "platform/ui/BitmapImage.h"
#include "platform/ui/Skin.h"

namespace vellodrim {

// A button that is one picture, the host's icon: no plank, no label.
class BitmapButtonSkin : public platform::ui::Skin {
  public:
    BitmapButtonSkin();

    void setHostIcon(const std::string& assetId) override;

  protected:
    void layoutChildren(float width, float height) override;

  private:
    std::shared_ptr<platform::ui::BitmapImage> picture_;
};

}  // namespace vellodrim
