/*
 * Lays out the board's cells in a grid, turns taps and swipes into ChoseMoveEvent, and runs cell
 * animations in batches. A tap or swipe fills coordinatesA_ and coordinatesB_, and dispatchMove()
 * sends the pair and clears it. A batch sets lock_, counts its running animations in quantity_ and
 * calls its listener when the count returns to zero. Taps and swipes start no move while lock() is
 * true.
 */
#include "view/game/MainContainer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "events/ChoseMoveEvent.h"
#include "model/Const.h"
#include "model/LevelPlayingData.h"
#include "model/entity/MoveItem.h"
#include "model/vo/BurnLineProcessData.h"
#include "platform/ui/Stage.h"

namespace vellodrim {

using platform::ui::TouchEvent;

MainContainer::MainContainer() {
    setSelectable(false);
    setClipContent(true);
    setItemRenderer([] { return std::make_shared<CellItemRender>(); });
    connections_ += addEventListener(TouchEvent::CLICK, [this](platform::Event& e) {
        clickHandler(static_cast<TouchEvent&>(e));
    });
    connections_ += addEventListener(TouchEvent::TOUCH_BEGIN, [this](platform::Event& e) {
        touchBeginHandler(static_cast<TouchEvent&>(e));
    });
}

MainContainer::~MainContainer() = default;

// The view does not own the board. The data provider is a shared_ptr built over an empty one, so
// releasing it deletes nothing, and the board must outlive its use here. Passing null detaches the
// view.
void MainContainer::setLevelPlayingData(LevelPlayingData* board) {
    levelPlayingData_ = board;
    itemsConnection_.disconnect();
    if (!board) {
        setDataProvider(nullptr);
        return;
    }
    // The rules own their collection for as long as this view shows it.
    setDataProvider(std::shared_ptr<platform::ArrayCollection<CellPtr>>(std::shared_ptr<void>(),
                                                                        &board->items));
    itemsConnection_ = board->items.onChange([this](const platform::CollectionChange& change) {
        if (change.kind == platform::CollectionChangeKind::Reset) {
            // The old renderers went with the old board, their animations with them, and so
            // did a cell tapped on it: a tap on the new board starts a selection of its own.
            quantity_ = 0;
            moveCompleteListener_ = nullptr;
            coordinatesA_.reset();
            coordinatesB_.reset();
        }
    });
}

void MainContainer::setColumnCount(int columns) {
    // At least one column, because measure, layoutChildren and getItemsRect divide by this count.
    columnCount_ = std::max(1, columns);
    invalidateSize();
    invalidateLayout();
}

void MainContainer::measure(float& width, float& height) {
    const int count = static_cast<int>(numRenderers());
    // Rounds up, so a part-filled last row gets its full height: 10 cells in 4 columns give (10 +
    // 3) / 4 = 3 rows, and no cells give 0.
    const int rows = (count + columnCount_ - 1) / columnCount_;
    width = static_cast<float>(columnCount_ * Const::ITEM_WIDTH);
    height = static_cast<float>(rows * Const::ITEM_HEIGHT);
}

void MainContainer::layoutChildren(float, float) {
    for (std::size_t i = 0; i < numRenderers(); ++i) {
        const int index = static_cast<int>(i);
        // Cells fill row by row: with 4 columns, index 9 goes to column 1, row 2.
        rendererAt(i).move(static_cast<float>(index % columnCount_ * Const::ITEM_WIDTH),
                           static_cast<float>(index / columnCount_ * Const::ITEM_HEIGHT));
    }
}

// Runs one animation on each listed cell, with one callback for the whole batch. The callback is
// stored before any cell starts, because completions look for it there. Indexes outside the
// renderers are skipped and not counted.
template <class Start>
void MainContainer::startBatch(Callback callback, const std::vector<int>& indexes, Start start) {
    moveCompleteListener_ = std::move(callback);
    lock_ = true;
    for (int index : indexes) {
        if (index < 0 || static_cast<std::size_t>(index) >= numRenderers()) {
            continue;
        }
        // Counted before the start, so that a completion reported from inside start() finds its
        // cell already counted.
        ++quantity_;
        start(cellRenderer(static_cast<std::size_t>(index)));
    }
}

void MainContainer::relocation(int indexA, int indexB, Callback callback) {
    startBatch(std::move(callback), {indexA, indexB}, [this](CellItemRender& r) {
        r.moveAnimationRelocation([this] { moveCompleteHandler(); });
    });
}

// Differs from relocation() only in the animation the two cells play; the callback likewise comes
// once, after both.
void MainContainer::relocationFault(int indexA, int indexB, Callback callback) {
    startBatch(std::move(callback), {indexA, indexB}, [this](CellItemRender& r) {
        r.moveAnimationRelocationFault([this] { moveCompleteHandler(); });
    });
}

void MainContainer::animateAllCellsMove(Callback callback) {
    std::vector<int> all(numRenderers());
    for (std::size_t i = 0; i < all.size(); ++i) {
        all[i] = static_cast<int>(i);
    }
    startBatch(std::move(callback), all, [this](CellItemRender& r) {
        r.moveAnimationRelocation([this] { moveCompleteHandler(); });
    });
}

void MainContainer::burnItems(BurnCallback callback,
                              const std::shared_ptr<BurnLineProcessData>& record) {
    // Wraps the callback so it fits the batch's listener, which takes no arguments. The captured
    // record stays alive until the listener is dropped. The record must not be null, since its
    // indexes are read here.
    startBatch(
        [callback = std::move(callback), record] { callback(record); }, record->burnItemsIndexes,
        [this](CellItemRender& r) { r.burnItemAnimation([this] { moveCompleteHandler(); }); });
}

void MainContainer::moveCompleteHandler() {
    // Each finished cell takes one off. In a swap the first cell brings 2 down to 1 and nothing
    // happens; the second brings it to 0 and the listener runs.
    --quantity_;
    if (quantity_ <= 0 && moveCompleteListener_) {
        // A copy: the callback may start the next batch, which stores its own.
        auto listener = moveCompleteListener_;
        listener();
    }
}

// Stops the cells' animations, then forgets the count and the listener, so the next batch counts
// from zero. lock_ stays as it was.
void MainContainer::cancelBatch() {
    for (std::size_t i = 0; i < numRenderers(); ++i) {
        cellRenderer(i).cancelAnimation();
    }
    quantity_ = 0;
    moveCompleteListener_ = nullptr;
}

// Gives the smallest rectangle around the listed cells. Positions come from the index and sizes
// from the renderers. Invalid indexes are skipped, and with no valid one the result is all zeros.
BoardRect MainContainer::getItemsRect(const std::vector<int>& indexes) const {
    bool any = false;
    float left = 0, top = 0, right = 0, bottom = 0;
    for (int index : indexes) {
        if (index < 0 || static_cast<std::size_t>(index) >= numRenderers()) {
            continue;
        }
        // Where the layout puts the renderer, whether or not it has run since the last change.
        const auto& r = rendererAt(static_cast<std::size_t>(index));
        const float x = static_cast<float>(index % columnCount_ * Const::ITEM_WIDTH);
        const float y = static_cast<float>(index / columnCount_ * Const::ITEM_HEIGHT);
        const float w = r.width(), h = r.height();
        // The first cell sets the edges outright; comparing it with the initial zeros would
        // stretch the rectangle to the board's corner.
        if (!any) {
            left = x, top = y, right = x + w, bottom = y + h;
            any = true;
        } else {
            left = std::min(left, x), top = std::min(top, y);
            right = std::max(right, x + w), bottom = std::max(bottom, y + h);
        }
    }
    return {left, top, right - left, bottom - top};
}

void MainContainer::setAllNormal() {
    for (std::size_t i = 0; i < numRenderers(); ++i) {
        cellRenderer(i).setCurrentState(CellItemRender::STATE_NORMAL);
    }
}

void MainContainer::showHelpMove(int indexA, int indexB) {
    // The hint replaces the selection marks, so the selection goes too. Otherwise the next tap
    // could complete a move from a cell no longer shown as selected.
    coordinatesA_.reset();
    coordinatesB_.reset();
    setAllNormal();
    for (int index : {indexA, indexB}) {
        if (index >= 0 && static_cast<std::size_t>(index) < numRenderers()) {
            cellRenderer(static_cast<std::size_t>(index))
                .setCurrentState(CellItemRender::STATE_HELP);
        }
    }
}

void MainContainer::hideHelpAll() {
    setAllNormal();
}

// Needs coordinatesA_ to be set. Every renderer gets a state in one pass, so marks of an earlier
// selection are overwritten.
void MainContainer::showSelection() {
    const Coordinates& a = *coordinatesA_;
    for (std::size_t i = 0; i < numRenderers(); ++i) {
        CellItemRender& r = cellRenderer(i);
        const auto& cell = r.data();
        // Both branches become one optional, and the reference keeps that temporary alive for the
        // loop body. Cells without data or coordinates end up normal.
        const auto& at = cell ? cell->coordinates() : std::nullopt;
        const char* state = CellItemRender::STATE_NORMAL;
        if (at) {
            const int dc = at->column - a.column;
            const int dr = at->row - a.row;
            if (dc == 0 && dr == 0) {
                state = CellItemRender::STATE_SELECT;
            } else if (std::abs(dc) + std::abs(dr) == 1) {
                state = CellItemRender::STATE_HIGHLIGHT;
            }
        }
        r.setCurrentState(state);
    }
}

void MainContainer::dispatchMove() {
    // Both coordinates must be set. The event carries clones and lives only for this call; the
    // selection is cleared after the listeners return.
    ChoseMoveEvent event(MoveItem(coordinatesA_->clone(), coordinatesB_->clone()));
    dispatchEvent(event);
    coordinatesA_.reset();
    coordinatesB_.reset();
    setAllNormal();
}

CellItemRender* MainContainer::rendererOfEvent(const platform::Event& event) const {
    auto* target = dynamic_cast<platform::ui::Component*>(event.target());
    // The result is null when the renderer found is not a CellItemRender, so callers check it.
    return dynamic_cast<CellItemRender*>(rendererOf(target));
}

void MainContainer::clickHandler(TouchEvent& event) {
    if (lock()) {
        return;
    }
    CellItemRender* r = rendererOfEvent(event);
    if (!r || !r->data() || !r->data()->coordinates()) {
        return;
    }
    const Coordinates tapped = *r->data()->coordinates();
    // A second tap that makes a valid move with the first completes the pair. Any other tap
    // becomes the new first cell, so a distant tap moves the selection.
    if (coordinatesA_ && MoveItem::validMove(*coordinatesA_, tapped)) {
        coordinatesB_ = tapped;
    } else {
        coordinatesA_ = tapped;
    }
    if (coordinatesB_) {
        dispatchMove();
    } else {
        showSelection();
    }
}

void MainContainer::touchBeginHandler(TouchEvent& event) {
    if (lock()) {
        return;
    }
    CellItemRender* r = rendererOfEvent(event);
    if (!r || !r->data()) {
        return;
    }
    // Keeps the cell's data, not its renderer, so the swipe later starts from the coordinates the
    // cell has by then. Each touch id has its own entry.
    touchBeginPoints_[event.touchId()] = {r->data(), event.stagePoint()};
    // One set of stage listeners serves all touches, so a second finger adds none. Listening on
    // the stage follows a finger after it leaves its cell.
    if (!stageConnections_.empty() || !stage()) {
        return;
    }
    for (const char* type :
         {TouchEvent::TOUCH_MOVE, TouchEvent::TOUCH_END, TouchEvent::TOUCH_ROLL_OUT}) {
        stageConnections_ += stage()->addEventListener(
            type, [this](platform::Event& e) { stageTouchHandler(static_cast<TouchEvent&>(e)); });
    }
}

void MainContainer::stageTouchHandler(TouchEvent& event) {
    auto it = touchBeginPoints_.find(event.touchId());
    if (it == touchBeginPoints_.end()) {
        return;
    }
    // Copied, because dispatchMove() below runs listeners that could change the map; the entry is
    // later erased by id for the same reason.
    const TouchBegin begin = it->second;
    bool done = event.type() == TouchEvent::TOUCH_END || event.type() == TouchEvent::TOUCH_ROLL_OUT;
    // While locked no move is made, but an ending touch is still removed below.
    if (!lock() && begin.cellItemData->coordinates()) {
        const float dx = event.stageX() - begin.point.x;
        const float dy = event.stageY() - begin.point.y;
        const Coordinates start = *begin.cellItemData->coordinates();
        std::optional<Coordinates> target;
        // The longer direction wins and must exceed SWIPE_DELTA. If 40 is above that limit, dx =
        // -40 with dy = 10 picks the cell to the left. Equal distances count as vertical.
        if (std::abs(dx) > std::abs(dy) && std::abs(dx) > Const::SWIPE_DELTA) {
            target = Coordinates(start.column + (dx > 0 ? 1 : -1), start.row);
        } else if (std::abs(dy) > Const::SWIPE_DELTA) {
            target = Coordinates(start.column, start.row + (dy > 0 ? 1 : -1));
        }
        // Without a cell at the target nothing is sent and the touch stays followed, so the finger
        // can still turn towards another neighbour.
        if (target && levelPlayingData_ && levelPlayingData_->getItemByCoordinates(*target)) {
            coordinatesA_ = start;
            coordinatesB_ = *target;
            dispatchMove();
            // Ends the touch after its move, so one swipe makes at most one move.
            done = true;
        }
    }
    if (done) {
        touchBeginPoints_.erase(event.touchId());
        if (touchBeginPoints_.empty()) {
            stopFollowingTouches();
        }
    }
}

void MainContainer::stopFollowingTouches() {
    // Safe inside the stage's dispatch: a listener may disconnect itself.
    stageConnections_.clear();
}

}  // namespace vellodrim
