#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "model/IMainContainer.h"
#include "model/entity/CellItemData.h"
#include "model/entity/Coordinates.h"
#include "platform/core/Observable.h"
#include "platform/ui/DataList.h"
#include "platform/ui/Point.h"
#include "platform/ui/TouchEvent.h"
#include "view/game/CellItemRender.h"

namespace vellodrim {

class BurnLineProcessData;
class LevelPlayingData;

// The board view: one CellItemRender per board cell, at the cell's index, laid out as a grid
// of cells ITEM_WIDTH x ITEM_HEIGHT apart and clipped to the board, so tiles sliding in from
// above come into sight at its top edge. It turns two taps on neighbours, or a swipe, into a
// "choseMoveEvent", marks cells, and plays the rules' animation batches (see IMainContainer).
class MainContainer : public platform::ui::DataList<std::shared_ptr<CellItemData>>,
                      public IMainContainer {
  public:
    using CellPtr = std::shared_ptr<CellItemData>;

    MainContainer();
    ~MainContainer() override;

    // The board rules: the cells to show (their items) and the lookup for swipes. The view
    // shows the rules' own collection, so a new deal reaches it at once.
    void setLevelPlayingData(LevelPlayingData* board);
    LevelPlayingData* levelPlayingData() const { return levelPlayingData_; }
    // The grid's column count (the level's columnCount).
    void setColumnCount(int columns);
    int columnCount() const { return columnCount_; }

    CellItemRender& cellRenderer(std::size_t index) const {
        return static_cast<CellItemRender&>(renderer(index));
    }

    // IMainContainer
    bool lock() const override { return lock_(); }
    void setLock(bool lock) override { lock_ = lock; }
    [[nodiscard]] platform::Connection onLockChange(
        std::function<void(const bool&, const bool&)> fn) {
        return lock_.onChange(std::move(fn));
    }
    void relocation(int indexA, int indexB, Callback callback) override;
    void relocationFault(int indexA, int indexB, Callback callback) override;
    void animateAllCellsMove(Callback callback) override;
    void burnItems(BurnCallback callback,
                   const std::shared_ptr<BurnLineProcessData>& record) override;
    BoardRect getItemsRect(const std::vector<int>& indexes) const override;
    void showHelpMove(int indexA, int indexB) override;
    void hideHelpAll() override;

    // One animation of the batch has ended.
    void moveCompleteHandler();
    // Animations of the current batch still running.
    int quantity() const { return quantity_; }
    // Ends the batch under way without calling back: its board was given up.
    void cancelBatch();

    const std::optional<Coordinates>& coordinatesA() const { return coordinatesA_; }
    const std::optional<Coordinates>& coordinatesB() const { return coordinatesB_; }
    std::size_t followedTouches() const { return touchBeginPoints_.size(); }

  protected:
    void layoutChildren(float width, float height) override;
    void measure(float& width, float& height) override;

  private:
    struct TouchBegin {
        CellPtr cellItemData;
        platform::ui::Point point;
    };
    template <class Start>
    void startBatch(Callback callback, const std::vector<int>& indexes, Start start);
    void setAllNormal();
    void showSelection();
    void dispatchMove();
    CellItemRender* rendererOfEvent(const platform::Event& event) const;

    void clickHandler(platform::ui::TouchEvent& event);
    void touchBeginHandler(platform::ui::TouchEvent& event);
    void stageTouchHandler(platform::ui::TouchEvent& event);
    void stopFollowingTouches();

    platform::Property<bool> lock_{this, "lock", false};
    int quantity_ = 0;
    Callback moveCompleteListener_;
    std::optional<Coordinates> coordinatesA_;
    std::optional<Coordinates> coordinatesB_;
    LevelPlayingData* levelPlayingData_ = nullptr;
    int columnCount_ = 10;
    std::map<int, TouchBegin> touchBeginPoints_;
    platform::ConnectionSet stageConnections_;
    platform::ConnectionSet connections_;
    platform::Connection itemsConnection_;
};

}  // namespace vellodrim
