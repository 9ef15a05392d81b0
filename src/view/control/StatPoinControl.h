#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/BitmapImage.h"
#include "platform/ui/Button.h"
#include "platform/ui/Group.h"
#include "platform/ui/Label.h"
#include "platform/ui/LocalizedText.h"

namespace vellodrim {

// One stat on the character page: plus, minus, the stat's name with the value it would have,
// and a thumbs-up while points are put aside on it. Points stay pending here until save() makes
// them the stat's; the free and pending counts are shared with the page and the other controls.
class StatPoinControl : public platform::ui::Group {
  public:
    static constexpr const char* CHANGE_SUMMARY_STAT_VALUE = "ChangeSummaryStatValue";

    StatPoinControl();
    ~StatPoinControl() override;

    platform::Property<int> thisPoint{this, "thisPoint", 0};
    platform::Property<int> factor{this, "factor", 1};
    platform::Property<int> freePoints{this, "freePoints", 0};
    platform::Property<int> reservePoints{this, "reservePoints", 0};
    platform::Property<std::string> statLabel{this, "statLabel"};
    platform::Property<bool> thumbsUpShow{this, "thumbsUpShow", false};

    int statValue() const { return statValue_(); }
    // A new value is stored, then the preview is announced, then the property change.
    void setStatValue(int value);
    [[nodiscard]] platform::Connection onStatValueChange(std::function<void(int)> fn);

    // The preview: the stat with the pending points added.
    int summaryStatValue() const;

    void plusClickHandler();
    void minusClickHandler();
    // Makes the pending points the stat's.
    void save();
    // Gives the pending points back.
    void reset();

    std::shared_ptr<platform::ui::Button> plusBtn;
    std::shared_ptr<platform::ui::Button> minusBtn;

    const std::string& labelText() const { return label_->text(); }
    // Gives the control's parts names under a prefix, for tests.
    void setPartNames(const std::string& prefix);

  private:
    void dispatchChangeSummary();
    void updateButtons();
    void updateLabel();

    platform::Property<int> statValue_{this, "statValue", 0};
    std::shared_ptr<platform::ui::Label> label_;
    std::shared_ptr<platform::ui::BitmapImage> thumbsUp_;
    std::unique_ptr<platform::ui::LocalizedText> labelText_;
    platform::ConnectionSet connections_;
};

}  // namespace vellodrim
