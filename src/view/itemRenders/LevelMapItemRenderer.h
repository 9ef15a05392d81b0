#pragma once

#include <array>
#include <memory>

#include "model/entity/LevelMapItem.h"
#include "platform/ui/BitmapImage.h"
#include "platform/ui/Group.h"
#include "platform/ui/ItemRenderer.h"
#include "platform/ui/Label.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/ViewStates.h"

namespace vellodrim {

// One cell of the level map: the level's monster, its name and, by the entry's status, the
// play, complete (with the best stars) or lock picture. The cell's view state is always the
// entry's status; it draws no selection (the map marks the selected cell).
class LevelMapItemRenderer : public platform::ui::ItemRenderer<std::shared_ptr<LevelMapItem>> {
  public:
    static constexpr float CELL_WIDTH = 440;
    static constexpr float CELL_HEIGHT = 90;
    static constexpr const char* STAR = "images/ui/star";
    static constexpr const char* STAR_DISABLE = "images/ui/star_disable";

    LevelMapItemRenderer();

    // The cell's data when it is a level-map entry, else none; set after the data.
    platform::Property<std::shared_ptr<LevelMapItem>> levelMapItem{this, "levelMapItem"};

    void setData(const std::shared_ptr<LevelMapItem>& data) override;

    const std::string& currentState() const { return states_.currentState(); }
    // The picture of star slot n (1 to 3).
    const std::string& starSource(int n) const { return stars_.at(n - 1)->source(); }

  private:
    void levelMapItemChanged(const std::shared_ptr<LevelMapItem>& item);
    void showStatus(const std::string& status);
    void showStars(int stars);
    void showLevel(const std::shared_ptr<LevelMapItem>& item);

    std::shared_ptr<platform::ui::BitmapImage> portrait_;
    std::shared_ptr<platform::ui::Label> title_;
    std::unique_ptr<platform::ui::LocalizedText> titleText_;
    std::shared_ptr<platform::ui::Group> firstColumn_;
    std::shared_ptr<platform::ui::Group> secondColumn_;
    std::shared_ptr<platform::ui::BitmapImage> playIcon_;
    std::shared_ptr<platform::ui::BitmapImage> completeIcon_;
    std::shared_ptr<platform::ui::BitmapImage> lockIcon_;
    std::shared_ptr<platform::ui::Group> starRow_;
    std::array<std::shared_ptr<platform::ui::BitmapImage>, 3> stars_;
    platform::ui::ViewStates states_{*this};
    platform::ConnectionSet itemConnections_;
    platform::ConnectionSet connections_;
};

}  // namespace vellodrim
