#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Group.h"
#include "platform/ui/Label.h"
#include "platform/ui/LocalizedText.h"

namespace vellodrim {

// The pieces the menu screens share, so the map, the result panel and the character page look
// like one game: dark rounded panels, gold titles, round picture buttons with a caption.
class ScreenParts {
  public:
    static constexpr float STAGE_WIDTH = 480;
    static constexpr float STAGE_HEIGHT = 800;
    // The banner strip lies over the top of the screen in the states that show it.
    static constexpr float BANNER_HEIGHT = 75;
    static constexpr float ICON_BUTTON_SIZE = 60;
    static constexpr float CAPTION_WIDTH = 112;
    static constexpr float CAPTION_SIZE = 15;

    // A dark rounded panel with a thin gold edge, placed in parent; children go into it. An
    // opaque one hides a busy screen beneath completely.
    static platform::ui::Group& panel(platform::ui::Component& parent, float x, float y,
                                      float width, float height, bool opaque = false);
    // The screen's title on the gold ribbon under the banner, kept between the ribbon's stars.
    static std::shared_ptr<platform::ui::Label> ribbonTitle(platform::ui::Component& parent,
                                                            float y,
                                                            platform::ConnectionSet& connections);
    // The ribbon picture's two stars, their inner edges as shares of the picture's width.
    static constexpr float RIBBON_LEFT_STAR_END = 62.0f / 360;
    static constexpr float RIBBON_RIGHT_STAR_START = 298.0f / 360;
    // What a title keeps clear of each star. Text is drawn at a whole pixel size, so in a small
    // window it can come out a few pixels wider than laid out, all of it to the right.
    static constexpr float RIBBON_TITLE_MARGIN = 16;
    // The width a ribbon this wide leaves for its title.
    static constexpr float ribbonTitleWidth(float ribbonWidth) {
        return ribbonWidth * (RIBBON_RIGHT_STAR_START - RIBBON_LEFT_STAR_END) -
               2 * RIBBON_TITLE_MARGIN;
    }
    // A centred title in the display face.
    static std::shared_ptr<platform::ui::Label> title(platform::ui::Component& parent, float x,
                                                      float y, float width, float size = 30);
    // A centred line of bold cream text.
    static std::shared_ptr<platform::ui::Label> caption(platform::ui::Component& parent, float x,
                                                        float y, float width, float size = 16);
    // A round picture button centred on centreX with its caption (a text key) under it, named
    // after the button with "Caption" added. The caption is captionWidth wide, centred on the
    // button, and its letters shrink as far as a long text needs to fit that.
    static std::shared_ptr<platform::ui::Button> iconButton(
        platform::ui::Component& parent, const std::string& name, const std::string& icon,
        const std::string& captionKey, float centreX,
        std::vector<std::unique_ptr<platform::ui::LocalizedText>>& texts,
        platform::ConnectionSet& connections, float y = 6, float size = ICON_BUTTON_SIZE,
        float captionWidth = CAPTION_WIDTH);
    // The caption of an icon button, or null.
    static platform::ui::Label* captionOf(const platform::ui::Button& button);
    // The captions of a row of icon buttons take one size, so the row reads evenly.
    static void evenCaptions(const std::vector<const platform::ui::Button*>& buttons,
                             platform::ConnectionSet& connections);
};

}  // namespace vellodrim
