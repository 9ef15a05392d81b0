#pragma once

#include <memory>
#include <string>

#include "platform/ui/BitmapImage.h"
#include "platform/ui/Skin.h"

namespace vellodrim {

// The game's logo: one picture given by its host, in "normal" or dimmed in "disabled". It sets
// no minimum size; the picture keeps its proportions inside whatever room it is given.
class GameLogoSkin : public platform::ui::Skin {
  public:
    GameLogoSkin();

    void setHostIcon(const std::string& assetId) override;

  protected:
    void layoutChildren(float width, float height) override;

  private:
    std::shared_ptr<platform::ui::BitmapImage> picture_;
};

}  // namespace vellodrim
