#pragma once

#include <memory>

#include "model/entity/ItemType.h"
#include "platform/ui/BitmapImage.h"
#include "platform/ui/ItemRenderer.h"
#include "platform/ui/Label.h"
#include "platform/ui/LocalizedText.h"

namespace vellodrim {

class GameArea;

// A row of the battle's legend, 80 high and as wide as its list: the kind's tile, the
// pictogram of its action, what one tile of it does, and a thumbs-up.
class BattleRowItemRenderer : public platform::ui::ItemRenderer<std::shared_ptr<ItemType>> {
  public:
    static constexpr float ROW_HEIGHT = 80;
    // The description's letters when its text has the room; a long one is made smaller.
    static constexpr float DESCRIPTION_SIZE = 54;

    BattleRowItemRenderer();
    ~BattleRowItemRenderer() override;

    GameArea* outerDocument = nullptr;

    void setData(const std::shared_ptr<ItemType>& data) override;

    platform::ui::BitmapImage& itemPicture() { return *itemPicture_; }
    platform::ui::BitmapImage& pictogram() { return *pictogram_; }
    platform::ui::BitmapImage& thumbsUp() { return *thumbsUp_; }
    platform::ui::Label& description() { return *description_; }

  protected:
    void layoutChildren(float width, float height) override;
    void measure(float& width, float& height) override;

  private:
    std::shared_ptr<platform::ui::BitmapImage> itemPicture_;
    std::shared_ptr<platform::ui::BitmapImage> pictogram_;
    std::shared_ptr<platform::ui::BitmapImage> thumbsUp_;
    std::shared_ptr<platform::ui::Label> description_;
    std::unique_ptr<platform::ui::LocalizedText> descriptionText_;
};

}  // namespace vellodrim
