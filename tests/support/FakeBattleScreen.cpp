/*
 * Stands in for the board's view and turns calls on it into text entries that a test can compare
 * in order. Animation calls write their entry at once, then go through endLater, which locks the
 * board, counts the animation and queues the callback. The callback therefore runs once the test
 * lets the current Scheduler proceed, and the lock stays on until someone calls setLock(false).
 * Geometry comes from the level's column count and the fixed item size.
 */
#include "FakeBattleScreen.h"

#include <algorithm>

#include "events/SoundEvent.h"
#include "model/Const.h"
#include "model/vo/BurnLineProcessData.h"
#include "platform/core/Scheduler.h"

namespace vellodrim::testing {

namespace {
// {3, 4, 5} becomes "3,4,5"; an empty list becomes an empty string.
std::string join(const std::vector<int>& values) {
    std::string out;
    for (int v : values) {
        out += (out.empty() ? "" : ",") + std::to_string(v);
    }
    return out;
}
}  // namespace

FakeBattleScreen::FakeBattleScreen() = default;

void FakeBattleScreen::UnitEffects::playAnimationEffect(const std::string& clip, int value,
                                                        std::uint32_t colour) {
    char hex[8];
    // Six digits with leading zeros: value 12 in colour 0xFF on the monster's container logs
    // "monster <clip> 12 #0000FF".
    std::snprintf(hex, sizeof hex, "%06X", colour);
    screen_.log.push_back(name_ + " " + clip + " " + std::to_string(value) + " #" + hex);
}

std::vector<std::string> FakeBattleScreen::entries(const std::string& prefix) const {
    std::vector<std::string> out;
    std::copy_if(log.begin(), log.end(), std::back_inserter(out),
                 [&prefix](const std::string& e) { return e.rfind(prefix, 0) == 0; });
    return out;
}

void FakeBattleScreen::dispatchBattleEvent(platform::Event& event) {
    // Events other than sounds leave no trace. A sound goes into both lists: sounds for a plain
    // check, log for its place among the other calls.
    if (auto* sound = event.as<SoundEvent>()) {
        sounds.push_back(sound->soundClass());
        log.push_back("sound " + sound->soundClass());
    }
}

void FakeBattleScreen::setLock(bool lock) {
    lock_ = lock;
    log.push_back(std::string("lock ") + (lock ? "true" : "false"));
}

void FakeBattleScreen::endLater(Callback callback) {
    // Set directly and not through setLock, so an animation's own lock adds no "lock true" entry
    // to the log.
    lock_ = true;
    ++animationsStarted;
    // Queued and never called from here, so the caller returns before its callback runs.
    platform::Scheduler::current().callLater(std::move(callback));
}

void FakeBattleScreen::relocation(int indexA, int indexB, Callback callback) {
    log.push_back("relocation " + std::to_string(indexA) + " " + std::to_string(indexB));
    endLater(std::move(callback));
}

void FakeBattleScreen::relocationFault(int indexA, int indexB, Callback callback) {
    log.push_back("relocationFault " + std::to_string(indexA) + " " + std::to_string(indexB));
    endLater(std::move(callback));
}

void FakeBattleScreen::animateAllCellsMove(Callback callback) {
    log.push_back("animateAllCellsMove");
    endLater(std::move(callback));
}

void FakeBattleScreen::burnItems(BurnCallback callback,
                                 const std::shared_ptr<BurnLineProcessData>& record) {
    // The indexes are written down now; later changes to the record do not alter this entry.
    log.push_back("burnItems " + join(record->burnItemsIndexes));
    // Capturing the shared pointer keeps the record alive until the callback receives it.
    endLater([callback = std::move(callback), record] { callback(record); });
}

BoardRect FakeBattleScreen::getItemsRect(const std::vector<int>& indexes) const {
    // Before a level is loaded one column is assumed, which also keeps the divisor below from
    // being zero.
    const int columns = board.levelData() ? board.levelData()->columnCount() : 1;
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
    for (int index : indexes) {
        // Cells are numbered row by row. With 8 columns, indexes 9 and 10 are columns 1 and 2 of
        // row 1, so the result starts at one item width and one item height and is two items wide
        // and one high.
        const double x = (index % columns) * Const::ITEM_WIDTH;
        const double y = (index / columns) * Const::ITEM_HEIGHT;
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x + Const::ITEM_WIDTH);
        bottom = std::max(bottom, y + Const::ITEM_HEIGHT);
    }
    return {left, top, right - left, bottom - top};
}

void FakeBattleScreen::showHelpMove(int indexA, int indexB) {
    log.push_back("showHelpMove " + std::to_string(indexA) + " " + std::to_string(indexB));
}

void FakeBattleScreen::hideHelpAll() {
    log.push_back("hideHelpAll");
}

void FakeBattleScreen::errorClick(BoardPoint point) {
    log.push_back("errorClick " + std::to_string(static_cast<int>(point.x)) + "," +
                  std::to_string(static_cast<int>(point.y)));
}

void FakeBattleScreen::openRectArea(BoardRect rect, bool monster) {
    // Fractions are cut off, not rounded: a 144.9 by 48 area at 48,96 logs "openRectArea 48,96
    // 144x48", with " monster" added when the flag is set.
    log.push_back("openRectArea " + std::to_string(static_cast<int>(rect.x)) + "," +
                  std::to_string(static_cast<int>(rect.y)) + " " +
                  std::to_string(static_cast<int>(rect.width)) + "x" +
                  std::to_string(static_cast<int>(rect.height)) + (monster ? " monster" : ""));
}

void FakeBattleScreen::showEffect(int value, BoardRect rect) {
    log.push_back("showEffect " + std::to_string(value) + " at " +
                  std::to_string(static_cast<int>(rect.center().x)) + "," +
                  std::to_string(static_cast<int>(rect.center().y)));
}

}  // namespace vellodrim::testing
