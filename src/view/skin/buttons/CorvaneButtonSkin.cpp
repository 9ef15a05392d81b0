/*
 * Supplies the movie clip; sizing, centring and states come from the base.
 */
#include "view/skin/buttons/CorvaneButtonSkin.h"

#include "platform/ui/MovieClip.h"

namespace vellodrim {

CorvaneButtonSkin::CorvaneButtonSkin()
    : PromoSymbolSkin(std::make_shared<platform::ui::MovieClip>(SYMBOL)) {}

}  // namespace vellodrim
