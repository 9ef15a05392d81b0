#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "model/BoardGeometry.h"

namespace vellodrim {

class BurnLineProcessData;

// What the board rules and the turn cycle ask of the board view. The view runs one animation
// batch at a time, locks itself when a batch starts and calls the batch's callback exactly
// once, after its last animation has ended, never inside the call that started it. Only the
// rules clear the lock.
class IMainContainer {
  public:
    using Callback = std::function<void()>;
    using BurnCallback = std::function<void(const std::shared_ptr<BurnLineProcessData>&)>;

    virtual ~IMainContainer() = default;

    virtual bool lock() const = 0;
    virtual void setLock(bool lock) = 0;

    // Slides the two swapped cells in from their directions.
    virtual void relocation(int indexA, int indexB, Callback callback) = 0;
    // Moves the two cells toward each other and back: a refused swap.
    virtual void relocationFault(int indexA, int indexB, Callback callback) = 0;
    // Slides every cell by its direction and counts (a cell with both counts 0 stays).
    virtual void animateAllCellsMove(Callback callback) = 0;
    // Fades the run's cells, showing the burned kind, then calls back with the record.
    virtual void burnItems(BurnCallback callback,
                           const std::shared_ptr<BurnLineProcessData>& record) = 0;

    virtual BoardRect getItemsRect(const std::vector<int>& indexes) const = 0;
    virtual void showHelpMove(int indexA, int indexB) = 0;
    virtual void hideHelpAll() = 0;
};

}  // namespace vellodrim
