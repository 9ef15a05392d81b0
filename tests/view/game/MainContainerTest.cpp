/*
 * Plays a board view through a stage, as a finger would. Touches go in at pixel positions, and the
 * outcome is read from the renderers' states, from the swaps the view sends and from the callbacks
 * of its animation batches. The fixture's listener locks the view as soon as a swap is sent, so a
 * test that wants another swap must unlock it first. Animations run on a manual clock and move
 * only when it is advanced.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "events/ChoseMoveEvent.h"
#include "model/LevelPlayingData.h"
#include "model/entity/MoveItem.h"
#include "model/vo/BurnLineProcessData.h"
#include "platform/core/Scheduler.h"
#include "platform/ui/Stage.h"
#include "support/BattleFixtures.h"
#include "view/game/MainContainer.h"

using namespace vellodrim;
using vellodrim::testing::makeLevel;

namespace {

// A 4 x 3 board view on a stage at (0, 0), its renderers laid out 80 pixels apart; every
// swap it sends is recorded.
class BoardViewTest : public ::testing::Test {
  protected:
    // The board is dealt before the view gets it, and validate() lays the renderers out, so that
    // touches sent afterwards land on cells at known places.
    BoardViewTest() {
        board.createNewItems(makeLevel(4, 3, 5));
        view = std::make_shared<MainContainer>();
        view->setColumnCount(4);
        view->setLevelPlayingData(&board);
        view->setSize(320, 240);
        stage.content().addChild(view);
        stage.validate();
        moves =
            view->addEventListener(ChoseMoveEvent::CHOSE_MOVE_EVENT, [this](platform::Event& e) {
                const auto& move = static_cast<ChoseMoveEvent&>(e).moveItem;
                chosen.push_back(move);
                // Locks while the swap event is still being delivered, so whatever the same touch
                // does next already meets a locked board.
                if (lockOnMove) {
                    view->setLock(true);
                }
            });
    }

    // The view sits at the stage's origin, so cell and stage positions agree: column 2, row 1 has
    // its middle at (200, 120).
    platform::ui::Point centre(int column, int row) const {
        return {column * 80.f + 40, row * 80.f + 40};
    }
    void tap(int column, int row) {
        const auto p = centre(column, row);
        stage.touchBegin(0, p.x, p.y);
        stage.touchEnd(0, p.x, p.y);
    }
    std::string state(int column, int row) const {
        // Cells are numbered row by row, four to a row: column 1, row 1 is index 5.
        return view->cellRenderer(static_cast<std::size_t>(row * 4 + column)).currentState();
    }
    std::vector<std::string> states() const {
        std::vector<std::string> all;
        for (std::size_t i = 0; i < view->numRenderers(); ++i) {
            all.push_back(view->cellRenderer(i).currentState());
        }
        return all;
    }

    platform::Scheduler clock;
    platform::Scheduler::ScopedInstall installClock{clock};
    platform::ui::Stage stage;
    LevelPlayingData board;
    std::shared_ptr<MainContainer> view;
    std::vector<MoveItem> chosen;
    bool lockOnMove = true;
    platform::Connection moves;
};

TEST_F(BoardViewTest, OneRendererPerCellAtItsIndexEightyPixelsApart) {
    ASSERT_EQ(view->numRenderers(), board.items.length());
    for (std::size_t i = 0; i < view->numRenderers(); ++i) {
        const auto& r = view->cellRenderer(i);
        EXPECT_EQ(r.data(), board.items[i]);
        // The remainder gives the column and the quotient the row: index 6 is column 2, row 1, at
        // (160, 80).
        EXPECT_EQ(r.x(), static_cast<float>(i % 4 * 80));
        EXPECT_EQ(r.y(), static_cast<float>(i / 4 * 80));
        EXPECT_EQ(r.currentState(), CellItemRender::STATE_NORMAL);
    }
    EXPECT_TRUE(view->clipContent());
    // Cells 5 and 6 are columns 1 and 2 of row 1, so the rectangle starts at (80, 80) and is two
    // cells wide.
    const BoardRect pair = view->getItemsRect({5, 6});
    EXPECT_EQ(pair.x, 80);
    EXPECT_EQ(pair.y, 80);
    EXPECT_EQ(pair.width, 160);
    EXPECT_EQ(pair.height, 80);
    // Indexes 1, 5 and 9 are one column over the three rows, 3 x 80 = 240 pixels high.
    const BoardRect column = view->getItemsRect({1, 5, 9});
    EXPECT_EQ(column.width, 80);
    EXPECT_EQ(column.height, 240);

    // A new deal gives new renderers, all "normal", over the new cells.
    view->showHelpMove(0, 1);
    // Cell 0 was just marked by the hint, so a renderer carried over with its old state would not
    // read "normal" below.
    board.createNewItems();
    stage.validate();
    ASSERT_EQ(view->numRenderers(), 12u);
    EXPECT_EQ(view->cellRenderer(0).data(), board.items[0]);
    EXPECT_EQ(view->cellRenderer(0).currentState(), CellItemRender::STATE_NORMAL);
}

TEST_F(BoardViewTest, TapsSelectMarkNeighboursAndSendTheSwapOfTwoNeighbours) {
    tap(1, 1);
    EXPECT_EQ(state(1, 1), CellItemRender::STATE_SELECT);
    // The four cells sharing a side with the tapped one. The diagonal (0, 0) and the cell two
    // columns away must stay unmarked.
    for (auto [c, r] : {std::pair{0, 1}, {2, 1}, {1, 0}, {1, 2}}) {
        EXPECT_EQ(state(c, r), CellItemRender::STATE_HIGHLIGHT) << c << "x" << r;
    }
    EXPECT_EQ(state(0, 0), CellItemRender::STATE_NORMAL);
    EXPECT_EQ(state(3, 1), CellItemRender::STATE_NORMAL);

    // Two columns away: the selection moves there (a corner has two neighbours only).
    tap(3, 1);
    EXPECT_EQ(state(3, 1), CellItemRender::STATE_SELECT);
    EXPECT_EQ(state(1, 1), CellItemRender::STATE_NORMAL);
    // The same cell again keeps it selected.
    tap(3, 1);
    EXPECT_EQ(state(3, 1), CellItemRender::STATE_SELECT);
    EXPECT_TRUE(chosen.empty());

    // Directly below the selected cell, so this tap completes a swap instead of moving the
    // selection. The first cell tapped becomes A, and the direction is told from A.
    tap(3, 2);
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0].coordinatesA, Coordinates(3, 1));
    EXPECT_EQ(chosen[0].coordinatesB, Coordinates(3, 2));
    EXPECT_EQ(chosen[0].moveDirectionA, MoveItem::DIRECTION_TO_BOTTOM);
    EXPECT_FALSE(view->coordinatesA());
    EXPECT_EQ(states(), std::vector<std::string>(12, CellItemRender::STATE_NORMAL));

    // Locked: taps change nothing.
    tap(0, 0);
    EXPECT_EQ(state(0, 0), CellItemRender::STATE_NORMAL);
    EXPECT_FALSE(view->coordinatesA());
}

TEST_F(BoardViewTest, AHintStaysUntilATapReplacesItWithTheSelection) {
    tap(0, 0);
    // Indexes 5 and 6 are columns 1 and 2 of row 1. Showing the hint drops the selection made just
    // before.
    view->showHelpMove(5, 6);
    EXPECT_FALSE(view->coordinatesA());
    EXPECT_EQ(state(1, 1), CellItemRender::STATE_HELP);
    EXPECT_EQ(state(2, 1), CellItemRender::STATE_HELP);
    EXPECT_EQ(state(0, 0), CellItemRender::STATE_NORMAL);
    // A hint does not run out with time.
    clock.advanceBy(2000);
    EXPECT_EQ(state(1, 1), CellItemRender::STATE_HELP);
    // The selection left before the hint is forgotten: a tap on its neighbour selects anew.
    tap(1, 0);
    EXPECT_TRUE(chosen.empty());
    EXPECT_EQ(state(1, 0), CellItemRender::STATE_SELECT);
    // This cell touches the newly selected one only at a corner, so it shows that the hint was
    // cleared and not merely painted over by a neighbour's highlight.
    EXPECT_EQ(state(2, 1), CellItemRender::STATE_NORMAL);
    // Clears the selection and its highlights as well, not just hints.
    view->hideHelpAll();
    EXPECT_EQ(states(), std::vector<std::string>(12, CellItemRender::STATE_NORMAL));
}

// The offset is measured from the middle of the start cell. An empty target means that no swap may
// be sent.
struct SwipeCase {
    int column;
    int row;
    float dx;
    float dy;
    std::optional<Coordinates> target;
};

TEST_F(BoardViewTest, SwipesGoPastFifteenPixelsAlongTheLongerAxisAndTiesGoVertical) {
    // The longer axis decides and must exceed 15 pixels: (15, 15) does nothing, (21, -20) goes
    // right as 21 > 20, and (20, -20) goes up because equal lengths count as vertical.
    const SwipeCase cases[] = {
        {1, 1, 15, 15, std::nullopt},  // not beyond the threshold
        {1, 1, -15, 0, std::nullopt},
        {1, 1, 16, 0, Coordinates(2, 1)},
        {1, 1, -16, 3, Coordinates(0, 1)},
        {1, 1, 0, 16, Coordinates(1, 2)},
        {1, 1, 4, -16, Coordinates(1, 0)},
        {1, 1, 20, -20, Coordinates(1, 0)},  // a tie is vertical
        {1, 1, 21, -20, Coordinates(2, 1)},
        {0, 0, 0, -30, std::nullopt},  // off the board
    };
    for (const auto& c : cases) {
        chosen.clear();
        // The listener locked the view after the previous case's swap; without this the later
        // swipes would be ignored.
        view->setLock(false);
        const auto p = centre(c.column, c.row);
        stage.touchBegin(0, p.x, p.y);
        stage.touchMove(0, p.x + c.dx, p.y + c.dy);
        stage.touchEnd(0, p.x + c.dx, p.y + c.dy);
        SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy));
        if (c.target) {
            ASSERT_EQ(chosen.size(), 1u);
            EXPECT_EQ(chosen[0].coordinatesA, Coordinates(c.column, c.row));
            EXPECT_EQ(chosen[0].coordinatesB, *c.target);
        } else {
            EXPECT_TRUE(chosen.empty());
        }
        EXPECT_EQ(view->followedTouches(), 0u);
    }
}

TEST_F(BoardViewTest, ASwipeWithoutTargetKeepsMeasuringFromItsStart) {
    const auto p = centre(3, 1);
    stage.touchBegin(0, p.x, p.y);
    // Long enough, but there is no column right of column 3. The touch stays followed, so it can
    // still turn into a swap.
    stage.touchMove(0, p.x + 16, p.y);
    EXPECT_TRUE(chosen.empty());
    EXPECT_EQ(view->followedTouches(), 1u);
    // From the start the finger is now 16 across and 20 down, so the vertical axis wins and the
    // cell below is the target. Sending the swap ends the following before the finger lifts.
    stage.touchMove(0, p.x + 16, p.y + 20);
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0].coordinatesB, Coordinates(3, 2));
    EXPECT_EQ(view->followedTouches(), 0u);
    // Its end comes back on the start cell as a tap, which the locked board ignores.
    stage.touchEnd(0, p.x, p.y);
    EXPECT_EQ(chosen.size(), 1u);
    EXPECT_EQ(state(3, 1), CellItemRender::STATE_NORMAL);
}

TEST_F(BoardViewTest, TouchesDuringALockMakeNoSwap) {
    const auto p = centre(1, 1);
    // Begun before the lock, moved during it.
    stage.touchBegin(0, p.x, p.y);
    view->setLock(true);
    // 40 pixels are well past the threshold, so only the lock holds the swap back.
    stage.touchMove(0, p.x + 40, p.y);
    EXPECT_TRUE(chosen.empty());
    stage.touchEnd(0, p.x + 40, p.y);
    EXPECT_EQ(view->followedTouches(), 0u);
    // Begun during the lock.
    stage.touchBegin(0, p.x, p.y);
    // Unlocking in the middle of a touch does not revive it: whether it counts was settled when it
    // began.
    view->setLock(false);
    stage.touchMove(0, p.x + 40, p.y);
    stage.touchEnd(0, p.x + 40, p.y);
    EXPECT_TRUE(chosen.empty());
}

TEST_F(BoardViewTest, BatchesLockAndCallBackOnceAfterTheirLastAnimation) {
    // A fall in which nothing moves reports one frame later, once.
    for (const auto& cell : *board.items.source()) {
        cell->rowMoveCount = 0;
        cell->columnMoveCount = 0;
    }
    int calls = 0;
    view->animateAllCellsMove([&] { ++calls; });
    EXPECT_TRUE(view->lock());
    // Even with nothing to move, the callback does not run inside the call itself, so the caller
    // can finish its own work first.
    EXPECT_EQ(calls, 0);
    clock.advanceFrames(1);
    EXPECT_EQ(calls, 1);
    clock.advanceBy(1000);
    EXPECT_EQ(calls, 1);

    // A swap slides both pictures in from the neighbour's place.
    board.items[1]->moveDirection = MoveItem::DIRECTION_TO_RIGHT;
    board.items[1]->columnMoveCount = 1;
    board.items[1]->rowMoveCount = 1;
    board.items[2]->moveDirection = MoveItem::DIRECTION_TO_LEFT;
    board.items[2]->columnMoveCount = 1;
    board.items[2]->rowMoveCount = 1;
    calls = 0;
    view->relocation(1, 2, [&] { ++calls; });
    // One running animation for each of the two cells; the count is back at 0 once a batch is
    // over.
    EXPECT_EQ(view->quantity(), 2);
    // One frame in, cell 1's picture is still right of its place and cell 2's left of its own,
    // each on the way to offset 0.
    clock.advanceFrames(1);
    EXPECT_GT(view->cellRenderer(1).moveTarget().x(), 0);
    EXPECT_LT(view->cellRenderer(2).moveTarget().x(), 0);
    clock.advanceBy(CellItemRender::SLIDE_DURATION + 100);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(view->cellRenderer(1).moveTarget().x(), 0);

    // There and back: each picture travels onto the other cell and returns.
    calls = 0;
    view->relocationFault(1, 2, [&] { ++calls; });
    // Ends the outward leg: cell 1's picture lies about one cell, 80 pixels, to the right. The way
    // back takes as long again, so the callback is still due.
    clock.advanceBy(CellItemRender::FAULT_DURATION);
    EXPECT_NEAR(view->cellRenderer(1).moveTarget().x(), 80, 8);
    EXPECT_EQ(calls, 0);
    clock.advanceBy(CellItemRender::FAULT_DURATION + 100);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(view->cellRenderer(1).moveTarget().x(), 0);
    EXPECT_EQ(view->quantity(), 0);
}

TEST_F(BoardViewTest, ABurnFadesTheBurnedKindAndHandsBackTheVeryRecord) {
    auto record = std::make_shared<BurnLineProcessData>();
    record->burnItemsIndexes = {4, 5, 6};
    // Read before the next line clears it, since the fade shows the old kind and the last check
    // compares against it.
    const auto burned = board.items[4]->itemType();
    board.items[4]->setItemType(nullptr);
    std::shared_ptr<BurnLineProcessData> received;
    int calls = 0;
    view->burnItems(
        [&](const std::shared_ptr<BurnLineProcessData>& r) {
            received = r;
            ++calls;
        },
        record);
    auto& cell = view->cellRenderer(4);
    EXPECT_TRUE(cell.moveTargetOldData().visible());
    // Half the fade: the picture must be partly transparent. The later advance by a full duration
    // goes past the end.
    clock.advanceBy(CellItemRender::BURN_DURATION / 2);
    EXPECT_GT(cell.moveTargetOldData().alpha(), 0.f);
    EXPECT_LT(cell.moveTargetOldData().alpha(), 1.f);
    EXPECT_EQ(calls, 0);
    clock.advanceBy(CellItemRender::BURN_DURATION);
    EXPECT_EQ(calls, 1);
    // Compares the pointers, so an equal copy of the record would not pass.
    EXPECT_EQ(received, record);
    EXPECT_FALSE(cell.moveTargetOldData().visible());
    EXPECT_EQ(board.items[4]->oldItemType(), burned);
}

TEST_F(BoardViewTest, ABatchCutShortByANewBoardLeavesTheNextBatchWhole) {
    int stale = 0;
    view->relocationFault(1, 2, [&] { ++stale; });
    // Deals a new board while the first batch is under way, and the next batch starts without a
    // validate() in between.
    board.createNewItems();
    int calls = 0;
    for (const auto& cell : *board.items.source()) {
        cell->rowMoveCount = 0;
        cell->columnMoveCount = 0;
    }
    view->animateAllCellsMove([&] { ++calls; });
    clock.advanceBy(1000);
    // The cut-off batch never reports, not even late. A count left over from its two animations
    // could show in the next line as a missing or extra call.
    EXPECT_EQ(stale, 0);
    EXPECT_EQ(calls, 1);
}

}  // namespace
