#pragma once

#include <memory>

#include "platform/ui/Component.h"
#include "platform/ui/Skin.h"

namespace vellodrim {

// A promotional button: one animated symbol of the maker, no label. No state starts or stops
// the symbol; "disabled" only dims it. The symbol is kept square and centred.
class PromoSymbolSkin : public platform::ui::Skin {
  public:
    static constexpr float NATURAL_SIZE = 96;

    explicit PromoSymbolSkin(std::shared_ptr<platform::ui::Component> symbol);

    platform::ui::Component& symbol() const { return *symbol_; }

  protected:
    void measure(float& width, float& height) override;
    void layoutChildren(float width, float height) override;

  private:
    std::shared_ptr<platform::ui::Component> symbol_;
};

}  // namespace vellodrim
