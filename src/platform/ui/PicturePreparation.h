#pragma once

#include <string>
#include <vector>

#include "platform/ui/Component.h"

namespace platform::ui {

// Pictures a screen is about to show, made ready in the next frame it draws: each is handed to
// the canvas's preparePicture() at its rectangle, in this component's place (so at the size the
// screen's scales give it), once. Draws nothing. A screen adds one where its pictures will be
// drawn and lists them when it opens, so that no picture is rasterised during its animations.
class PicturePreparation : public Component {
  public:
    PicturePreparation();

    // Prepared in the next drawn frame, then forgotten.
    void add(std::string assetId, const Rect& r);

    void draw(Canvas& canvas) override;

  private:
    struct Picture {
        std::string assetId;
        Rect rect;
    };
    std::vector<Picture> pictures_;
};

}  // namespace platform::ui
