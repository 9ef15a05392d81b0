/*
 * Presents one hero as a list item and swaps heroes through setData. State changes and layout
 * arrive through the two protected overrides. The public accessors hand out the view state,
 * gradient, labels and portrait as const references, so callers can inspect the item but not
 * restyle it through them.
 */
#pragma once

#include <memory>
#include <vector>

#include "model/entity/rpg/Personage.h"
#include "platform/core/Signal.h"
#include "platform/ui/BitmapImage.h"
#include "platform/ui/FilledRect.h"
#include "platform/ui/ItemRenderer.h"
#include "platform/ui/Label.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/ViewStates.h"

namespace vellodrim {

// One hero template of personage creation: a framed box with its portrait, its localised
// battle-type name and description. The box's four-entry gradient shows hover and selection
// in place of a drawn highlight.
class PersonageItemRenderer : public platform::ui::ItemRenderer<std::shared_ptr<Personage>> {
  public:
    static constexpr float HEIGHT = 181;

    PersonageItemRenderer();
    ~PersonageItemRenderer() override;

    void setData(const std::shared_ptr<Personage>& data) override;

    const std::string& currentState() const { return states_.currentState(); }
    const std::vector<platform::ui::GradientStop>& gradient() const { return box_->gradient(); }
    const platform::ui::Label& nameLabel() const { return *name_; }
    const platform::ui::Label& descriptionLabel() const { return *description_; }
    const platform::ui::BitmapImage& portrait() const { return *portrait_; }

  protected:
    void rendererStateChanged() override;
    void layoutChildren(float width, float height) override;

  private:
    void setGradient(const std::vector<platform::ui::GradientStop>& stops);

    std::shared_ptr<platform::ui::FilledRect> box_;
    std::shared_ptr<platform::ui::FilledRect> border_;
    std::shared_ptr<platform::ui::FilledRect> portraitFrame_;
    std::shared_ptr<platform::ui::BitmapImage> portrait_;
    std::shared_ptr<platform::ui::Label> name_;
    std::shared_ptr<platform::ui::Label> description_;
    // Members are destroyed in reverse order, so both localised texts go before this object's hold
    // on the labels above them. Keep them below: such a text is built on a label's text property.
    std::unique_ptr<platform::ui::LocalizedText> nameText_;
    std::unique_ptr<platform::ui::LocalizedText> descriptionText_;
    std::vector<platform::ui::GradientStop> stops_;
    platform::ui::ViewStates states_{*this};
    // Declared last, so it is the first member destroyed, ahead of the portrait and the view
    // states.
    platform::Connection imageConnection_;
};

}  // namespace vellodrim
