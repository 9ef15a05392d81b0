#pragma once

#include <memory>
#include <string>

#include "platform/ui/BitmapImage.h"
#include "platform/ui/Skin.h"

namespace vellodrim {

// A switch drawn as one of two pictures: the "off" one while not selected, the "on" one while
// selected, in the eight toggle states. The sound and music switches are two of these.
class PictureToggleSkin : public platform::ui::Skin {
  public:
    PictureToggleSkin(const std::string& notSelectedPicture, const std::string& selectedPicture);

    const platform::ui::BitmapImage& notSelectedPicture() const { return *notSelected_; }
    const platform::ui::BitmapImage& selectedPicture() const { return *selected_; }

  protected:
    void layoutChildren(float width, float height) override;

  private:
    std::shared_ptr<platform::ui::BitmapImage> notSelected_;
    std::shared_ptr<platform::ui::BitmapImage> selected_;
};

}  // namespace vellodrim
