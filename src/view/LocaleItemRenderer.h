#pragma once

#include <memory>

#include "platform/ui/BitmapImage.h"
#include "platform/ui/ItemRenderer.h"
#include "platform/ui/ViewStates.h"
#include "view/LocaleItem.h"

namespace vellodrim {

// One language of the start page: its flag, dimmed unless it is the current language or the
// pointer is over it. It draws no background of its own.
class LocaleItemRenderer : public platform::ui::ItemRenderer<LocaleItem> {
  public:
    static constexpr float FLAG_WIDTH = 48;
    static constexpr float FLAG_HEIGHT = 32;
    static constexpr float PADDING = 6;

    LocaleItemRenderer();

    void setData(const LocaleItem& data) override;
    const platform::ui::BitmapImage& flag() const { return *flag_; }
    const std::string& currentState() const { return states_.currentState(); }

  protected:
    void rendererStateChanged() override;

  private:
    std::shared_ptr<platform::ui::BitmapImage> flag_;
    platform::ui::ViewStates states_{*this};
};

}  // namespace vellodrim
