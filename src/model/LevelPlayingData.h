#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/KindGrid.h"
#include "model/entity/CellItemData.h"
#include "model/entity/LevelData.h"
#include "model/entity/MoveItem.h"
#include "platform/core/Epoch.h"
#include "platform/core/Observable.h"
#include "platform/core/ObservableCollection.h"
#include "platform/core/Random.h"

namespace vellodrim {

class BurnLineProcessData;
class IGameArea;

// The battle's board and every rule of it: the deal without ready runs, the swap test, the
// run search, the solver, the burn cascade, the fall and the refill. It knows nothing of
// fighters or turns; it drives the board view and the battle through the battle screen and
// goes on when they call back. It tells of each burned run and of the end of each move with
// LevelPlayingEvents dispatched on itself.
class LevelPlayingData : public platform::Observable {
  public:
    using CellPtr = std::shared_ptr<CellItemData>;
    // grid[column][row] over cells; the board's own cells or a trial copy of them.
    using Grid = std::vector<std::vector<CellPtr>>;

    // Bounds of the deal's and the refill's repetitions; reaching one means the level cannot
    // give a board that offers a swap, and the rules fail with a message saying so.
    static constexpr int MAX_DEAL_ATTEMPTS = 1000;
    static constexpr int MAX_REFILL_ATTEMPTS = 1000;

    explicit LevelPlayingData(IGameArea* gameArea = nullptr);
    ~LevelPlayingData() override;

    platform::Property<std::shared_ptr<LevelData>> levelData{this, "levelData"};
    IGameArea* gameArea = nullptr;
    int burnLineCount = 0;
    int scoreInCombo = 0;
    // C x R cells in row-major order: the board view's data.
    platform::ArrayCollection<CellPtr> items;
    // coordinatesToString of a cell's position to its index in items.
    std::unordered_map<std::string, int> itemsCoordinates;

    // The stream the kinds are drawn from (unseeded unless a test gives its own).
    void setRandom(std::shared_ptr<platform::Random> random);

    // Deals a new board; a given level first becomes levelData. Refuses (std::invalid_argument)
    // a level that cannot hold a run: a board smaller than three cells both ways, or fewer
    // than three distinct kinds, or a kind without an action. Any move of the board before is
    // abandoned: its pending callbacks do nothing.
    void createNewItems(const std::shared_ptr<LevelData>& level = nullptr);
    // Makes every pending callback of the current move do nothing: a battle that is left.
    void cancelPending();

    static bool check2Burn(const CellItemData* a, const CellItemData* b);
    static bool check3Burn(const CellItemData* a, const CellItemData* b, const CellItemData* c);

    CellPtr getItemByCoordinates(const Coordinates& coordinates) const;
    int getItemIdByCoordinates(const Coordinates& coordinates) const;

    // The first run, start cell first; empty when there is none.
    std::vector<CellPtr> findBurnItems() const;
    std::vector<CellPtr> findBurnItems(const Grid& grid) const;
    // The solver: the first valid swap, B below or to the right of A.
    std::optional<MoveItem> findMoveItemResolve() const;
    std::optional<MoveItem> findMoveItemResolve(const Grid& grid) const;
    // Whether the swap leaves a run, tried on a copy; false for positions off the grid.
    bool checkBurnByMove(const MoveItem& move) const;
    bool checkBurnByMove(const MoveItem& move, const Grid& grid) const;

    // Plays a swap; the whole move follows through callbacks. Ignored while a move is under
    // way or when a cell of the swap is off the board.
    void makeMove(const MoveItem& move);
    bool moveInProgress() const { return moveInProgress_; }

    // A grid over the board's own cells.
    Grid getItemsInArray() const;

  private:
    void validateLevel(const LevelData& level) const;
    KindGrid kindsOfBoard() const;
    static KindGrid kindsOf(const Grid& grid);
    const std::shared_ptr<ItemType>& getRandomItemType(std::vector<int>* tried);
    bool createRandomItemForFirstCreation(const std::vector<CellPtr>& cells, int column, int row);
    bool doCreateNewItems();
    std::optional<MoveItem> moveOf(const std::optional<KindGrid::Swap>& swap) const;

    void moveComplete(int runs = 0, int experience = 0);
    void burnLine(const std::vector<CellPtr>& run, int number, int experienceBefore);
    void burnLineComplete(const std::shared_ptr<BurnLineProcessData>& record);
    void fillEmptyCell();
    void simpleFill();
    // The board's kinds with every empty cell drawn anew; drawn receives, per index of items,
    // the index of the kind drawn there or -1.
    KindGrid getTypeNewFillArray(std::vector<int>& drawn);
    void fallAnimationComplete();
    void endMove();

    int columns() const;
    int rows() const;

    std::shared_ptr<platform::Random> random_;
    // Continuations made for the board now dealt: a new deal, cancelPending or the end of this
    // object make them stale.
    platform::Epoch epoch_;
    bool moveInProgress_ = false;
};

}  // namespace vellodrim
