/*
 * Supplies the movie clip; sizing, centring and states come from the base.
 */
#include "view/skin/buttons/AndroidButtonSkin.h"

#include "platform/ui/MovieClip.h"

namespace vellodrim {

AndroidButtonSkin::AndroidButtonSkin()
    : PromoSymbolSkin(std::make_shared<platform::ui::MovieClip>(SYMBOL)) {}

}  // namespace vellodrim
