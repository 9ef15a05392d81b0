#pragma once

#include <memory>
#include <string>

#include "platform/ui/BitmapImage.h"
#include "platform/ui/Skin.h"

namespace vellodrim {

// A button drawn as one round picture: the host's icon. Pressed, it sinks a little; disabled,
// it fades to half; "disabledAndSelected" stays fully opaque.
class IconButtonSkin : public platform::ui::Skin {
  public:
    explicit IconButtonSkin(float size = 72);

    void setHostIcon(const std::string& assetId) override;

  protected:
    void layoutChildren(float width, float height) override;

  private:
    std::shared_ptr<platform::ui::BitmapImage> picture_;
    float size_;
};

}  // namespace vellodrim
