#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/services/LocalLeaderboard.h"
#include "platform/ui/DataList.h"
#include "platform/ui/Group.h"
#include "platform/ui/Label.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/PopUpManager.h"

namespace vellodrim {

// The desktop's leaderboard: a modal list of the best scores of a board, opened when the
// leaderboard asks to be shown and closed by its button or by BACK.
class LeaderboardList : public platform::ui::Group {
  public:
    // One row as shown: the place, the score and the day it was made.
    struct Row {
        int place = 0;
        int score = 0;
        std::string date;
    };

    LeaderboardList(std::shared_ptr<platform::services::LocalLeaderboard> leaderboard,
                    platform::ui::PopUpManager& popUps);
    ~LeaderboardList() override;

    void show(const std::string& leaderboardId);
    void close();
    bool shown() const { return shown_; }
    const std::shared_ptr<platform::ArrayCollection<Row>>& rows() const { return rows_; }

  private:
    std::shared_ptr<platform::services::LocalLeaderboard> leaderboard_;
    platform::ui::PopUpManager& popUps_;
    std::shared_ptr<platform::ArrayCollection<Row>> rows_;
    std::shared_ptr<platform::ui::DataList<Row>> list_;
    std::shared_ptr<platform::ui::Label> emptyLabel_;
    std::vector<std::unique_ptr<platform::ui::LocalizedText>> texts_;
    bool shown_ = false;
    platform::ConnectionSet connections_;
};

}  // namespace vellodrim
