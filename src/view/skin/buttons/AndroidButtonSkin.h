#pragma once

#include "view/skin/buttons/PromoSymbolSkin.h"

namespace vellodrim {

// The store's phone with its twinkling star, always playing.
class AndroidButtonSkin : public PromoSymbolSkin {
  public:
    static constexpr const char* SYMBOL = "images/ui/promo_android";

    AndroidButtonSkin();
};

}  // namespace vellodrim
