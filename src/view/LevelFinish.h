#pragma once

#include <array>
#include <functional>
#include <memory>

#include "model/MainModel.h"
#include "platform/ui/BitmapImage.h"
#include "platform/ui/Button.h"
#include "platform/ui/Fade.h"
#include "platform/ui/Group.h"
#include "platform/ui/Label.h"
#include "platform/ui/LocalizedText.h"
#include "view/control/HelpArrow.h"

namespace vellodrim {

// The result of a level, laid over the battle screen: won or lost, the stars earned, the
// level-up mark, and the ways on (level menu, replay, next level, character page, share, the
// maker's pages). Each entry asks for a full-screen advertisement after a win and submits the
// total score without showing the leaderboard. It holds no game rules.
class LevelFinish : public platform::ui::Group {
  public:
    static constexpr const char* STAR = "images/ui/star";
    static constexpr const char* STAR_DISABLE = "images/ui/star_disable";
    static constexpr const char* WIN = "images/ui/win";
    static constexpr const char* LOSE = "images/ui/lose";
    static constexpr const char* LEVEL_UP = "images/ui/level_up";

    LevelFinish();
    ~LevelFinish() override;

    platform::Property<std::shared_ptr<MainModel>> mainModel{this, "mainModel"};
    // Lent by the application view.
    std::function<void()> shareFunction;

    std::shared_ptr<platform::ui::Fade> fadeEffect;
    std::shared_ptr<platform::ui::Button> characterBtn;
    std::shared_ptr<platform::ui::Button> levelMenuBtn;
    std::shared_ptr<platform::ui::Button> replayBtn;
    std::shared_ptr<platform::ui::Button> nextLevelBtn;
    std::shared_ptr<platform::ui::Button> shareBtn;
    std::shared_ptr<platform::ui::Button> androidMarketBtn;
    std::shared_ptr<platform::ui::Button> storeBadgeBtn;
    std::shared_ptr<platform::ui::Button> quillfenBtn;

    bool nextLevelEnabled() const { return nextLevelEnabled_(); }

    // Shows the result of the play the managers have just applied.
    void loadLevel();
    void levelMenu_clickHandler();
    void replay_clickHandler();
    void nextLevel_clickHandler();
    void toCharacter_clickHandler();
    void shareClickHandler();

    // What the result shows (for tests): the result picture, star n (1 to 3), the level-up mark.
    const std::string& resultPicture() const { return resultImage_->source(); }
    const std::string& starPicture(int n) const { return stars_.at(n - 1)->source(); }
    bool levelUpShown() const { return levelUpImage_->visible(); }
    // The button the help arrow points at, nullptr while it is hidden.
    const platform::ui::Button* arrowTarget() const {
        return helpArrow_->visible() ? arrowTarget_ : nullptr;
    }

  protected:
    platform::Property<bool> nextLevelEnabled_{this, "nextLevelEnabled", false};

  private:
    void showResult();
    int currentLevelId() const;
    void navigate(const char* type);

    std::shared_ptr<platform::ui::Group> panel_;
    std::shared_ptr<platform::ui::Label> resultLabel_;
    std::shared_ptr<platform::ui::Label> levelLabel_;
    std::shared_ptr<platform::ui::Label> scoreLabel_;
    std::shared_ptr<platform::ui::Label> levelUpLabel_;
    std::shared_ptr<platform::ui::BitmapImage> resultImage_;
    std::shared_ptr<platform::ui::BitmapImage> levelUpImage_;
    std::array<std::shared_ptr<platform::ui::BitmapImage>, 3> stars_;
    std::shared_ptr<HelpArrow> helpArrow_;
    const platform::ui::Button* arrowTarget_ = nullptr;
    std::unique_ptr<platform::ui::LocalizedText> resultText_;
    std::unique_ptr<platform::ui::LocalizedText> levelText_;
    std::unique_ptr<platform::ui::LocalizedText> scoreText_;
    std::unique_ptr<platform::ui::LocalizedText> totalText_;
    std::string scorePattern_;
    std::string totalPattern_;
    std::vector<std::unique_ptr<platform::ui::LocalizedText>> texts_;
    platform::ConnectionSet modelConnections_;
    platform::ConnectionSet connections_;
};

}  // namespace vellodrim
