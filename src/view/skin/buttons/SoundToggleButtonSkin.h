#pragma once

#include "view/skin/buttons/PictureToggleSkin.h"

namespace vellodrim {

// The sound-effect switch: a struck-out speaker while off, a sounding one while on.
class SoundToggleButtonSkin : public PictureToggleSkin {
  public:
    static constexpr const char* PICTURE = "images/ui/sound_button";
    static constexpr const char* SELECTED_PICTURE = "images/ui/sound_button_select";

    SoundToggleButtonSkin() : PictureToggleSkin(PICTURE, SELECTED_PICTURE) {}
};

}  // namespace vellodrim
