/*
 * Draws one board cell and plays its three animations: the slide home, the refused move out and
 * back, and the fade of a burned picture. setData() follows the cell and refreshes both pictures
 * when either kind changes. Each animation first stores the caller's callback in one shared slot,
 * and every ending passes through complete(), which empties the slot before calling. The slot
 * holds a single callback, so a renderer is meant to run one animation at a time.
 */
#include "view/game/CellItemRender.h"

#include "model/Const.h"
#include "model/entity/ItemType.h"
#include "model/entity/MoveItem.h"
#include "platform/ui/Color.h"

namespace vellodrim {

namespace {

using platform::ui::Color;

// Gives an empty id when the kind is null or has no image, the same value showKinds() uses for a
// missing cell.
std::string pictureOf(const std::shared_ptr<ItemType>& kind) {
    return kind && kind->itemImage() ? kind->itemImage()->assetId() : std::string();
}

}  // namespace

CellItemRender::CellItemRender() {
    setSize(Const::ITEM_WIDTH, Const::ITEM_HEIGHT);
    // The renderer itself is the target of taps on its parts.
    setMouseChildren(false);

    const auto makePicture = [this](std::shared_ptr<platform::ui::Group>& holder,
                                    std::shared_ptr<platform::ui::BitmapImage>& picture) {
        holder = std::make_shared<platform::ui::Group>();
        holder->setSize(Const::ITEM_WIDTH, Const::ITEM_HEIGHT);
        picture = std::make_shared<platform::ui::BitmapImage>();
        picture->setScaleMode(platform::ui::BitmapImage::ScaleMode::Letterbox);
        picture->move(4, 4);
        picture->setSize(Const::ITEM_WIDTH - 8, Const::ITEM_HEIGHT - 8);
        holder->addChild(picture);
        addChild(holder);
    };
    // Children are added back to front: the old picture, the current one, then the frame, so the
    // mark stays visible over both.
    makePicture(moveTargetOldData_, oldPicture_);
    moveTargetOldData_->setVisible(false);
    makePicture(moveTarget_, picture_);

    frame_ = std::make_shared<platform::ui::FilledRect>();
    frame_->move(2, 2);
    frame_->setSize(Const::ITEM_WIDTH - 4, Const::ITEM_HEIGHT - 4);
    frame_->setRadius(10);
    addChild(frame_);

    const auto markState = [this](const char* name, Color fill, Color stroke, float thickness) {
        // Each mark sets both fill and stroke, so none depends on what the previous state left
        // behind.
        states_.add(name).override(
            [this, fill, stroke, thickness] {
                frame_->setFill(fill);
                frame_->setStroke(stroke, thickness);
            },
            [] {});
    };
    markState(STATE_NORMAL, Color::rgb(0, 0), Color::rgb(0, 0), 0);
    markState(STATE_SELECT, Color::rgb(0xFF6600, 110), Color::rgb(0xFF6600), 4);
    markState(STATE_HIGHLIGHT, Color::rgb(0xFFFF66, 80), Color::rgb(0xFFFF66), 3);
    markState(STATE_HELP, Color::rgb(0x33FF33, 100), Color::rgb(0x33FF33), 4);

    moveAnimationRelocationEffect.setDuration(SLIDE_DURATION);
    moveAnimationRelocationEffect.setEasing(&platform::ui::Effect::sineInOut);
    moveAnimationRelocationFaultEffect1 = std::make_shared<platform::ui::Move>();
    moveAnimationRelocationFaultEffect.add(moveAnimationRelocationFaultEffect1);
    moveAnimationRelocationFaultEffect2 = std::make_shared<platform::ui::Move>();
    moveAnimationRelocationFaultEffect.add(moveAnimationRelocationFaultEffect2);
    for (const auto& move :
         {moveAnimationRelocationFaultEffect1, moveAnimationRelocationFaultEffect2}) {
        move->setDuration(FAULT_DURATION);
        move->setEasing(&platform::ui::Effect::sineInOut);
    }
    burnItemAnimationEffect.alphaFrom = 1;
    burnItemAnimationEffect.alphaTo = 0;
    burnItemAnimationEffect.setDuration(BURN_DURATION);

    effectConnections_ += moveAnimationRelocationEffect.onEnd([this] { complete(); });
    effectConnections_ += moveAnimationRelocationFaultEffect.onEnd([this] { complete(); });
    // The holder is hidden and made opaque again before complete(), because the listener may start
    // another burn at once, and hiding it afterwards would blank that one.
    effectConnections_ += burnItemAnimationEffect.onEnd([this] {
        moveTargetOldData_->setVisible(false);
        moveTargetOldData_->setAlpha(1);
        complete();
    });
}

CellItemRender::~CellItemRender() {
    cancelAnimation();
}

void CellItemRender::setData(const std::shared_ptr<CellItemData>& data) {
    ItemRenderer::setData(data);
    // The old connection is dropped even when the new data is null, so a reused renderer no longer
    // redraws for a cell it has left.
    dataConnection_.disconnect();
    if (data) {
        dataConnection_ = data->onPropertyChange([this](const platform::PropertyChangeEvent& e) {
            if (e.property() == "itemType" || e.property() == "oldItemType") {
                showKinds();
            }
        });
    }
    showKinds();
}

void CellItemRender::showKinds() {
    const auto& cell = data();
    picture_->source = cell ? pictureOf(cell->itemType()) : std::string();
    oldPicture_->source = cell ? pictureOf(cell->oldItemType()) : std::string();
}

// The direction names the side on which the offset lies, negative for top and left. Two rows to
// the bottom give 0 across and 2 * ITEM_HEIGHT down; one column to the left gives -ITEM_WIDTH
// across and 0 down. Only the count of that axis is read, and missing data or an unknown direction
// gives no offset.
platform::ui::Point CellItemRender::slideOffset() const {
    const auto& cell = data();
    if (!cell) {
        return {0, 0};
    }
    const std::string& direction = cell->moveDirection();
    if (direction == MoveItem::DIRECTION_TO_TOP) {
        return {0, static_cast<float>(-Const::ITEM_HEIGHT * cell->rowMoveCount())};
    }
    if (direction == MoveItem::DIRECTION_TO_RIGHT) {
        return {static_cast<float>(Const::ITEM_WIDTH * cell->columnMoveCount()), 0};
    }
    if (direction == MoveItem::DIRECTION_TO_BOTTOM) {
        return {0, static_cast<float>(Const::ITEM_HEIGHT * cell->rowMoveCount())};
    }
    if (direction == MoveItem::DIRECTION_TO_LEFT) {
        return {static_cast<float>(-Const::ITEM_WIDTH * cell->columnMoveCount()), 0};
    }
    return {0, 0};
}

// The slide runs from the offset to the cell's own place, so the picture arrives here instead of
// leaving.
void CellItemRender::moveAnimationRelocation(Callback callback) {
    moveCompleteHandlerListener = std::move(callback);
    const auto& cell = data();
    if (!cell || (cell->rowMoveCount() == 0 && cell->columnMoveCount() == 0)) {
        // A cell that does not move still owes its callback. The scheduler runs it later, so the
        // caller's remaining statements come first, as they do with a real slide.
        deferredEnd_ = platform::Scheduler::current().callLater([this] { complete(); });
        return;
    }
    const auto offset = slideOffset();
    moveAnimationRelocationEffect.xFrom = offset.x;
    moveAnimationRelocationEffect.yFrom = offset.y;
    moveAnimationRelocationEffect.xTo = 0;
    moveAnimationRelocationEffect.yTo = 0;
    moveTarget_->move(offset.x, offset.y);
    moveAnimationRelocationEffect.play({moveTarget_});
}

// Goes out to the offset and back in two legs of 160 each, 320 in all. Without data the offset is
// zero, yet the effect still plays and the callback comes at its end.
void CellItemRender::moveAnimationRelocationFault(Callback callback) {
    moveCompleteHandlerListener = std::move(callback);
    const auto offset = slideOffset();
    moveAnimationRelocationFaultEffect1->xFrom = 0;
    moveAnimationRelocationFaultEffect1->yFrom = 0;
    moveAnimationRelocationFaultEffect1->xTo = offset.x;
    moveAnimationRelocationFaultEffect1->yTo = offset.y;
    moveAnimationRelocationFaultEffect2->xFrom = offset.x;
    moveAnimationRelocationFaultEffect2->yFrom = offset.y;
    moveAnimationRelocationFaultEffect2->xTo = 0;
    moveAnimationRelocationFaultEffect2->yTo = 0;
    moveAnimationRelocationFaultEffect.play({moveTarget_});
}

void CellItemRender::burnItemAnimation(Callback callback) {
    moveCompleteHandlerListener = std::move(callback);
    moveTargetOldData_->setAlpha(1);
    moveTargetOldData_->setVisible(true);
    burnItemAnimationEffect.play({moveTargetOldData_});
}

void CellItemRender::cancelAnimation() {
    // Cleared before the effects are cancelled, so an ending reported while they stop would find
    // no callback to run.
    moveCompleteHandlerListener = nullptr;
    deferredEnd_.cancel();
    moveAnimationRelocationEffect.cancel();
    moveAnimationRelocationFaultEffect.cancel();
    burnItemAnimationEffect.cancel();
    // Restores the resting pose, since an animation cut short can leave a holder displaced or half
    // faded.
    moveTarget_->move(0, 0);
    moveTargetOldData_->setVisible(false);
    moveTargetOldData_->setAlpha(1);
}

void CellItemRender::complete() {
    // The listener may start the next animation of this renderer, which stores a new one.
    auto listener = std::move(moveCompleteHandlerListener);
    // A moved-from std::function may still hold a target, so the slot is emptied explicitly. Doing
    // this after the call would wipe a callback the listener has just stored.
    moveCompleteHandlerListener = nullptr;
    if (listener) {
        listener();
    }
}

}  // namespace vellodrim
