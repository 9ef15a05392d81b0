/*
 * Deals the board and carries a move from the swap to the end of its last cascade. makeMove
 * exchanges two kinds, then moveComplete burns one run at a time through the battle, and when none
 * is left lets the columns fall, refills them and starts the fall animation. If the refill made
 * new runs, fallAnimationComplete enters moveComplete again with the totals so far; otherwise
 * endMove reports the finished move. The steps are joined by callbacks guarded with epoch_, so
 * cancelPending or a new deal cuts the chain. Cells stay at their row-major index, row * columns +
 * column, and only their kinds travel. A board must be dealt with createNewItems before a move can
 * start.
 */
#include "model/LevelPlayingData.h"

#include <set>
#include <sstream>
#include <stdexcept>

#include "events/LevelPlayingEvent.h"
#include "model/IEffectContainer.h"
#include "model/IGameArea.h"
#include "model/ILevelBattle.h"
#include "model/IMainContainer.h"
#include "model/vo/BurnLineProcessData.h"

namespace vellodrim {

namespace {

// Raised inside the deal when a cell has no kind left to try; the deal starts again.
class SearchRandomItemFault : public std::runtime_error {
  public:
    SearchRandomItemFault() : std::runtime_error("Search random item is fault") {}
};

// Read through references only: the solver calls this for every cell, and a shared_ptr copy
// costs two atomic operations.
int kindOf(const CellItemData* cell) {
    // A missing cell and a cell without a kind both count as EMPTY, which the searches never
    // match.
    if (!cell) {
        return KindGrid::EMPTY;
    }
    const auto& kind = cell->itemType();
    return kind ? kind->itemId() : KindGrid::EMPTY;
}

std::string describe(const LevelData& level) {
    std::ostringstream out;
    out << "level " << level.levelId() << " (" << level.columnCount() << " x " << level.rowsCount()
        << ", " << level.itemTypes()->length() << " item kinds)";
    return out.str();
}

}  // namespace

LevelPlayingData::LevelPlayingData(IGameArea* gameArea)
    : gameArea(gameArea), random_(platform::makeUnseededRandom()) {}

LevelPlayingData::~LevelPlayingData() = default;

void LevelPlayingData::setRandom(std::shared_ptr<platform::Random> random) {
    // A null generator brings back an unseeded one, so the draws below can use random_ without a
    // test.
    random_ = random ? std::move(random) : platform::makeUnseededRandom();
}

int LevelPlayingData::columns() const {
    // Without a level both sizes are 0, which makes the loops over the board do nothing.
    return levelData() ? levelData()->columnCount() : 0;
}
int LevelPlayingData::rows() const {
    return levelData() ? levelData()->rowsCount() : 0;
}

void LevelPlayingData::cancelPending() {
    epoch_.renew();
    // The callbacks that would have cleared this flag are stale now; left set, it would make
    // makeMove ignore each later swap.
    moveInProgress_ = false;
}

void LevelPlayingData::validateLevel(const LevelData& level) const {
    const int c = level.columnCount();
    const int r = level.rowsCount();
    // One side of three is enough to pass: 2 x 5 is accepted, 2 x 2 is not.
    if (c < 1 || r < 1 || (c < 3 && r < 3)) {
        throw std::invalid_argument("LevelPlayingData: the board of " + describe(level) +
                                    " is too small to hold a run of three");
    }
    std::set<int> ids;
    for (const auto& kind : *level.itemTypes()) {
        if (!kind) {
            throw std::invalid_argument("LevelPlayingData: " + describe(level) +
                                        " lists an item kind that is none");
        }
        // burnLine reads the action of a burned kind and the battle dereferences it, so a kind
        // without one is refused before the deal.
        if (!kind->action()) {
            throw std::invalid_argument("LevelPlayingData: item kind " +
                                        std::to_string(kind->itemId()) + " of " + describe(level) +
                                        " has no action");
        }
        ids.insert(kind->itemId());
    }
    // In the deal a cell can be barred from at most two kinds, one by the column above and one by
    // the row to its left. With three distinct ids one kind is therefore left to fit. Ids are
    // counted, not list entries: a list with ids 1, 1, 2 has two and is refused.
    if (ids.size() < 3) {
        throw std::invalid_argument("LevelPlayingData: " + describe(level) + " has " +
                                    std::to_string(ids.size()) +
                                    " distinct item kinds; a board needs at least three");
    }
}

// A null level deals a new board for the current one.
void LevelPlayingData::createNewItems(const std::shared_ptr<LevelData>& level) {
    if (level) {
        levelData = level;
    }
    if (!levelData()) {
        throw std::invalid_argument("LevelPlayingData: no level to deal a board for");
    }
    validateLevel(*levelData());
    cancelPending();
    for (int attempt = 0; attempt < MAX_DEAL_ATTEMPTS; ++attempt) {
        // A failed attempt has not touched items or itemsCoordinates, so the old board stays in
        // place until a deal succeeds.
        if (doCreateNewItems()) {
            return;
        }
    }
    throw std::runtime_error("LevelPlayingData: no board offering a swap could be dealt for " +
                             describe(*levelData()) + " in " + std::to_string(MAX_DEAL_ATTEMPTS) +
                             " attempts");
}

// Draws a kind whose id is not in tried, or any kind when tried is null. The result refers into
// the level's list, and a kind listed twice has two chances in each draw.
const std::shared_ptr<ItemType>& LevelPlayingData::getRandomItemType(std::vector<int>* tried) {
    const auto& kinds = *levelData()->itemTypes();
    const int n = static_cast<int>(kinds.length());
    // With nothing left to try the loop below would not end, so this throws, and doCreateNewItems
    // counts the attempt as failed.
    if (tried && static_cast<int>(tried->size()) == n) {
        throw SearchRandomItemFault();
    }
    for (;;) {
        const auto& kind = kinds[static_cast<std::size_t>(random_->nextInt(n))];
        bool alreadyTried = false;
        if (tried) {
            for (int id : *tried) {
                alreadyTried = alreadyTried || id == kind->itemId();
            }
        }
        if (!alreadyTried) {
            return kind;
        }
    }
}

// Gives one cell a kind that completes no run, drawing again until one fits. Cells are dealt row
// by row, so only the two above and the two to the left can already form a run with it. On a board
// 8 wide, the cell at column 3, row 2 has index 19 and is compared with 11 and 3 above it and with
// 18 and 17 beside it.
bool LevelPlayingData::createRandomItemForFirstCreation(const std::vector<CellPtr>& cells,
                                                        int column, int row) {
    const int c = columns();
    CellItemData* cell = cells[row * c + column].get();
    std::vector<int> tried;
    for (;;) {
        const auto& kind = getRandomItemType(&tried);
        tried.push_back(kind->itemId());
        cell->setItemType(kind);
        const bool vertical = row >= 2 && check3Burn(cell, cells[(row - 1) * c + column].get(),
                                                     cells[(row - 2) * c + column].get());
        const bool horizontal = column >= 2 && check3Burn(cell, cells[row * c + column - 1].get(),
                                                          cells[row * c + column - 2].get());
        if (!vertical && !horizontal) {
            return true;
        }
    }
}

bool LevelPlayingData::doCreateNewItems() {
    const int c = columns();
    const int r = rows();
    // The board is built aside and handed to items once, so the board view sees one new board.
    std::vector<CellPtr> cells;
    cells.reserve(static_cast<std::size_t>(c * r));
    std::unordered_map<std::string, int> coordinates;
    try {
        for (int row = 0; row < r; ++row) {
            for (int column = 0; column < c; ++column) {
                auto cell = std::make_shared<CellItemData>();
                cell->coordinates = Coordinates(column, row);
                // The cell has to be in the list before its kind is drawn, because the draw finds
                // it there by its index.
                cells.push_back(cell);
                createRandomItemForFirstCreation(cells, column, row);
                coordinates[Coordinates(column, row).coordinatesToString()] =
                    static_cast<int>(cells.size()) - 1;
            }
        }
    } catch (const SearchRandomItemFault&) {
        return false;
    }
    KindGrid kinds(c, r);
    for (int row = 0; row < r; ++row) {
        for (int column = 0; column < c; ++column) {
            kinds.set(column, row, kindOf(cells[row * c + column].get()));
        }
    }
    // The deal leaves no ready run, but it can still leave a board where no swap makes one; such a
    // board is dropped.
    if (!kinds.findMove()) {
        return false;
    }
    // The index map is replaced before items, so whoever reacts to the new board already finds
    // matching coordinates.
    itemsCoordinates = std::move(coordinates);
    items.setSource(std::make_shared<std::vector<CellPtr>>(std::move(cells)));
    return true;
}

bool LevelPlayingData::check2Burn(const CellItemData* a, const CellItemData* b) {
    const int ka = kindOf(a);
    return ka != KindGrid::EMPTY && ka == kindOf(b);
}

bool LevelPlayingData::check3Burn(const CellItemData* a, const CellItemData* b,
                                  const CellItemData* c) {
    const int ka = kindOf(a);
    return ka != KindGrid::EMPTY && ka == kindOf(b) && ka == kindOf(c);
}

// Gives -1 for coordinates off the board or before the first deal. The map stays right during play
// because moves exchange the kinds and leave the cells where they are.
int LevelPlayingData::getItemIdByCoordinates(const Coordinates& coordinates) const {
    auto it = itemsCoordinates.find(coordinates.coordinatesToString());
    return it == itemsCoordinates.end() ? -1 : it->second;
}

LevelPlayingData::CellPtr LevelPlayingData::getItemByCoordinates(
    const Coordinates& coordinates) const {
    const int index = getItemIdByCoordinates(coordinates);
    return index < 0 ? nullptr : items[static_cast<std::size_t>(index)];
}

// The grid is indexed by column first and shares its cells with the board, so a change to a cell
// in it changes the board.
LevelPlayingData::Grid LevelPlayingData::getItemsInArray() const {
    const int c = columns();
    const int r = rows();
    Grid grid(static_cast<std::size_t>(c), std::vector<CellPtr>(static_cast<std::size_t>(r)));
    for (int row = 0; row < r; ++row) {
        for (int column = 0; column < c; ++column) {
            grid[column][row] = items[static_cast<std::size_t>(row * c + column)];
        }
    }
    return grid;
}

KindGrid LevelPlayingData::kindsOfBoard() const {
    const int c = columns();
    const int r = rows();
    KindGrid kinds(c, r);
    // A level can be set before its board is dealt. The grid without cells returned then makes the
    // searches find no run and no swap.
    if (static_cast<int>(items.length()) != c * r) {
        return KindGrid();
    }
    const auto& cells = *items.source();
    for (int row = 0; row < r; ++row) {
        for (int column = 0; column < c; ++column) {
            kinds.set(column, row, kindOf(cells[row * c + column].get()));
        }
    }
    return kinds;
}

KindGrid LevelPlayingData::kindsOf(const Grid& grid) {
    const int c = static_cast<int>(grid.size());
    // The first column sets the height, so the columns of the grid must be equally long.
    const int r = c ? static_cast<int>(grid[0].size()) : 0;
    KindGrid kinds(c, r);
    for (int column = 0; column < c; ++column) {
        for (int row = 0; row < r; ++row) {
            kinds.set(column, row, kindOf(grid[column][row].get()));
        }
    }
    return kinds;
}

std::vector<LevelPlayingData::CellPtr> LevelPlayingData::findBurnItems() const {
    const auto run = kindsOfBoard().findRun();
    std::vector<CellPtr> cells;
    if (!run) {
        return cells;
    }
    const int c = columns();
    for (int i = 0; i < run->length; ++i) {
        const int column = run->horizontal ? run->column + i : run->column;
        const int row = run->horizontal ? run->row : run->row + i;
        // A horizontal run of three from column 2, row 1 on a board 8 wide gives the indexes 10,
        // 11 and 12; a vertical one from there gives 10, 18 and 26.
        cells.push_back(items[static_cast<std::size_t>(row * c + column)]);
    }
    return cells;
}

std::vector<LevelPlayingData::CellPtr> LevelPlayingData::findBurnItems(const Grid& grid) const {
    const auto run = kindsOf(grid).findRun();
    std::vector<CellPtr> cells;
    if (!run) {
        return cells;
    }
    for (int i = 0; i < run->length; ++i) {
        cells.push_back(run->horizontal ? grid[run->column + i][run->row]
                                        : grid[run->column][run->row + i]);
    }
    return cells;
}

std::optional<MoveItem> LevelPlayingData::moveOf(const std::optional<KindGrid::Swap>& swap) const {
    if (!swap) {
        return std::nullopt;
    }
    const Coordinates a(swap->column, swap->row);
    if (swap->vertical) {
        return MoveItem(a, Coordinates(a.column, a.row + 1), MoveItem::DIRECTION_TO_BOTTOM,
                        MoveItem::DIRECTION_TO_TOP);
    }
    return MoveItem(a, Coordinates(a.column + 1, a.row), MoveItem::DIRECTION_TO_RIGHT,
                    MoveItem::DIRECTION_TO_LEFT);
}

std::optional<MoveItem> LevelPlayingData::findMoveItemResolve() const {
    return moveOf(kindsOfBoard().findMove());
}

std::optional<MoveItem> LevelPlayingData::findMoveItemResolve(const Grid& grid) const {
    return moveOf(kindsOf(grid).findMove());
}

bool LevelPlayingData::checkBurnByMove(const MoveItem& move) const {
    return checkBurnByMove(move, getItemsInArray());
}

bool LevelPlayingData::checkBurnByMove(const MoveItem& move, const Grid& grid) const {
    const KindGrid kinds = kindsOf(grid);
    const auto onGrid = [&kinds](const Coordinates& p) {
        return p.column >= 0 && p.column < kinds.columns() && p.row >= 0 && p.row < kinds.rows();
    };
    // swapMakesRun turns coordinates into an index without testing them, so those off the grid
    // have to be stopped here.
    if (!onGrid(move.coordinatesA) || !onGrid(move.coordinatesB)) {
        return false;
    }
    return kinds.swapMakesRun(move.coordinatesA, move.coordinatesB);
}

// Starts a move and returns at once; the rest happens in callbacks. A call during a running move,
// without a game area or with coordinates off the board is ignored. Whether the swap makes a run
// is judged before a cell is changed.
void LevelPlayingData::makeMove(const MoveItem& move) {
    if (moveInProgress_ || !gameArea) {
        return;
    }
    const int indexA = getItemIdByCoordinates(move.coordinatesA);
    const int indexB = getItemIdByCoordinates(move.coordinatesB);
    if (indexA < 0 || indexB < 0) {
        return;
    }
    const CellPtr a = items[static_cast<std::size_t>(indexA)];
    const CellPtr b = items[static_cast<std::size_t>(indexB)];
    const bool valid = checkBurnByMove(move);
    moveInProgress_ = true;

    a->moveDirection = move.moveDirectionA;
    b->moveDirection = move.moveDirectionB;
    for (CellItemData* cell : {a.get(), b.get()}) {
        cell->rowMoveCount = 1;
        cell->columnMoveCount = 1;
    }
    IMainContainer& view = gameArea->mainContainer();
    if (valid) {
        // Only an accepted swap resets the totals; a refused one keeps those of the last move.
        burnLineCount = 0;
        scoreInCombo = 0;
        // The kinds are exchanged before the animation starts, so the view slides them into cells
        // that already hold their new kinds.
        const auto kindA = a->itemType();
        a->setItemType(b->itemType());
        b->setItemType(kindA);
        view.relocation(indexA, indexB, epoch_.guard([this] { moveComplete(0, 0); }));
        return;
    }
    const BoardRect rect = view.getItemsRect({indexB});
    gameArea->effectContainer().errorClick(rect.center());
    // A refused swap changes no kind and sends no event, so the flag and the view's lock are
    // released here and the turn stays with the same side.
    view.relocationFault(indexA, indexB, epoch_.guard([this] {
        moveInProgress_ = false;
        gameArea->mainContainer().setLock(false);
    }));
}

// Burns the next run or, when none is left, lets the board fall. The totals are handed from call
// to call: a run worth 15 followed by one worth 20 arrives here as 2 runs and 35 experience.
void LevelPlayingData::moveComplete(int runs, int experience) {
    const auto run = findBurnItems();
    if (!run.empty()) {
        burnLine(run, runs + 1, experience);
        return;
    }
    // The totals are kept in the fields during the fall, so that a cascade continues the count
    // from there.
    burnLineCount = runs;
    scoreInCombo = experience;
    // The fall comes first because it gathers the gaps at the top of each column; simpleFill then
    // gives kinds to exactly those cells.
    fillEmptyCell();
    simpleFill();
    gameArea->mainContainer().animateAllCellsMove(
        epoch_.guard([this] { fallAnimationComplete(); }));
}

void LevelPlayingData::burnLine(const std::vector<CellPtr>& run, int number, int experienceBefore) {
    auto record = std::make_shared<BurnLineProcessData>();
    // A run has one kind, so its first cell speaks for it. The action must be read before the loop
    // below clears the kinds.
    record->action = run.front()->itemType()->action();
    const int length = static_cast<int>(run.size());
    record->experience = record->action->experience() * length;
    record->experienceInCombo = experienceBefore + record->experience;
    for (const auto& cell : run) {
        // Clearing the cells at once keeps the next search from finding this run again. Where two
        // runs cross, the shared cell goes with the first, so the other burns only if three in a
        // row remain.
        cell->setItemType(nullptr);
        record->burnItemsIndexes.push_back(getItemIdByCoordinates(*cell->coordinates()));
    }
    record->completeFunction = epoch_.guard(
        [this](const std::shared_ptr<BurnLineProcessData>& done) { burnLineComplete(done); });
    record->burnItems = run;
    record->burnItemsLength = length;
    record->burnLineCount = number;
    // The record is handed over last, when it is complete; the battle answers later through
    // completeFunction.
    gameArea->levelBattleData().burnItems(record);
}

void LevelPlayingData::burnLineComplete(const std::shared_ptr<BurnLineProcessData>& record) {
    // The mark is taken before the event, since one taken afterwards would already belong to a
    // newly dealt board.
    const auto epoch = epoch_.mark();
    LevelPlayingEvent event(LevelPlayingEvent::LEVEL_PLAYING_BURN_LINE, record->burnLineCount,
                            record->experience, record->experienceInCombo);
    dispatchEvent(event);
    // A listener may have dealt a new board or left the battle meanwhile.
    if (epoch.current()) {
        moveComplete(record->burnLineCount, record->experienceInCombo);
    }
}

// Drops the kinds of each column into the gaps below them, going from the bottom up, with emptied
// counting the gaps met so far. In a column of four holding A, gap, gap, B, the B stays with count
// 0, A moves from row 0 to row 2 with count 2, and rows 0 and 1 end empty with counts 3 and 2.
void LevelPlayingData::fillEmptyCell() {
    const int c = columns();
    const int r = rows();
    const auto& cells = *items.source();
    for (int column = 0; column < c; ++column) {
        int emptied = 0;
        for (int row = r - 1; row >= 0; --row) {
            CellItemData* cell = cells[row * c + column].get();
            const bool wasEmpty = !cell->itemType();
            if (!wasEmpty) {
                // With no gap below, the target is the cell itself. Writing it anyway sets its
                // counts to 0, so numbers left from an earlier move or the swap do not animate it.
                CellItemData* target = cells[(row + emptied) * c + column].get();
                target->setItemType(cell->itemType());
                target->rowMoveCount = emptied;
                target->columnMoveCount = 0;
                target->moveDirection = MoveItem::DIRECTION_TO_TOP;
            }
            // A cell that gave its kind away becomes a gap itself; a cell with no gap below it
            // must keep its kind. A kind dropping in later from above overwrites the count set
            // here.
            if (emptied > 0 || wasEmpty) {
                cell->setItemType(nullptr);
                cell->rowMoveCount = r - 1 - row;
                cell->columnMoveCount = 0;
                cell->moveDirection = MoveItem::DIRECTION_TO_TOP;
            }
            if (wasEmpty) {
                ++emptied;
            }
        }
    }
}

// Draws kinds for the gaps on a trial grid and leaves the cells alone. drawn gets, by board index,
// the position of the kind in the level's list, or -1 where the cell already has one.
KindGrid LevelPlayingData::getTypeNewFillArray(std::vector<int>& drawn) {
    const int c = columns();
    const int r = rows();
    const auto& kinds = *levelData()->itemTypes();
    const int n = static_cast<int>(kinds.length());
    KindGrid grid = kindsOfBoard();
    drawn.assign(static_cast<std::size_t>(c * r), -1);
    for (int column = 0; column < c; ++column) {
        for (int row = 0; row < r; ++row) {
            if (grid.at(column, row) == KindGrid::EMPTY) {
                const int index = random_->nextInt(n);
                drawn[static_cast<std::size_t>(row * c + column)] = index;
                grid.set(column, row, kinds[static_cast<std::size_t>(index)]->itemId());
            }
        }
    }
    return grid;
}

void LevelPlayingData::simpleFill() {
    const auto& kinds = *levelData()->itemTypes();
    const auto& cells = *items.source();
    std::vector<int> drawn;
    for (int attempt = 0; attempt < MAX_REFILL_ATTEMPTS; ++attempt) {
        // A refused draw costs nothing, as no cell has been written. The draw may contain ready
        // runs; fallAnimationComplete sends those back to be burned.
        if (!getTypeNewFillArray(drawn).findMove()) {
            continue;
        }
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (drawn[i] >= 0) {
                cells[i]->setItemType(kinds[static_cast<std::size_t>(drawn[i])]);
            }
        }
        return;
    }
    throw std::runtime_error("LevelPlayingData: no refill offering a swap could be drawn for " +
                             describe(*levelData()) + " in " + std::to_string(MAX_REFILL_ATTEMPTS) +
                             " attempts");
}

void LevelPlayingData::fallAnimationComplete() {
    if (kindsOfBoard().hasRun()) {
        // A run made by the fall belongs to the same move, so its count and experience are added
        // to the stored totals.
        moveComplete(burnLineCount, scoreInCombo);
        return;
    }
    endMove();
}

void LevelPlayingData::endMove() {
    // The flag is cleared before the event so that a listener can start the next move from inside
    // it. The view's lock is left alone here; nextTurn clears it when the turn returns to the
    // personage.
    moveInProgress_ = false;
    LevelPlayingEvent event(LevelPlayingEvent::LEVEL_PLAYING_CANCEL_MOVIE, burnLineCount, 0,
                            scoreInCombo);
    dispatchEvent(event);
}

}  // namespace vellodrim
