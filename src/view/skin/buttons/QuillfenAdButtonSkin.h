#pragma once

#include <memory>

#include "platform/ui/Group.h"
#include "platform/ui/MovieClip.h"
#include "view/skin/buttons/PromoSymbolSkin.h"

namespace vellodrim {

// The maker's quill. Its symbol, held by the component named "loader", is a still picture
// (child 0) with a sparkling clip over it (child 1). The style "animate" says whether the clip
// plays; without it the clip is stopped on its first frame and the button is a still picture.
class QuillfenAdButtonSkin : public PromoSymbolSkin {
  public:
    static constexpr const char* PICTURE = "images/ui/promo_quillfen";
    static constexpr const char* CLIP = "images/ui/promo_quillfen_anim";

    // `animate` is the style "animate"; an unset style counts as no.
    explicit QuillfenAdButtonSkin(bool animate = false);

    platform::ui::Group& loader() const;
    platform::ui::MovieClip& clip() const;
};

}  // namespace vellodrim
