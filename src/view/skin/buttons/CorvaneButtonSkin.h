#pragma once

#include "view/skin/buttons/PromoSymbolSkin.h"

namespace vellodrim {

// The maker's raven, always flying.
class CorvaneButtonSkin : public PromoSymbolSkin {
  public:
    static constexpr const char* SYMBOL = "images/ui/promo_corvane";

    CorvaneButtonSkin();
};

}  // namespace vellodrim
