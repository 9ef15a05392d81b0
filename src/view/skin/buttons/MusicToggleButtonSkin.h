#pragma once

#include "view/skin/buttons/PictureToggleSkin.h"

namespace vellodrim {

// The music switch: a struck-out note while off, a note while on.
class MusicToggleButtonSkin : public PictureToggleSkin {
  public:
    static constexpr const char* PICTURE = "images/ui/music_button";
    static constexpr const char* SELECTED_PICTURE = "images/ui/music_button_select";

    MusicToggleButtonSkin() : PictureToggleSkin(PICTURE, SELECTED_PICTURE) {}
};

}  // namespace vellodrim
