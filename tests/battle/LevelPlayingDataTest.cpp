/*
 * Plays moves on a LevelPlayingData board and checks the whole cycle: deal, swap, burn, fall,
 * refill and the closing event. The fixture puts the board in a fake screen whose battle keeps
 * each run it is handed and completes it through the installed scheduler, so time passes only when
 * a test advances it. Results are read from three places: the screen's log of animations, the
 * battle's records and the listened events flattened to strings. Small boards are written as text
 * with scripted draws for exact results, while seeded boards check general rules over many deals.
 * A test calls deal() first, then sets its own random source, then makes the move and settles.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "LiteralBoardRules.h"
#include "events/LevelPlayingEvent.h"
#include "model/LevelPlayingData.h"
#include "model/entity/rpg/Action.h"
#include "model/vo/BurnLineProcessData.h"
#include "platform/core/Scheduler.h"
#include "support/BattleFixtures.h"
#include "support/BoardText.h"
#include "support/FakeBattleScreen.h"

using namespace vellodrim;
using namespace vellodrim::testing;

namespace {

// Stands in for the turn cycle: keeps each run and hands it back a frame later, or when the
// test says so.
class FakeLevelBattle : public ILevelBattle {
  public:
    bool autoComplete = true;
    std::vector<std::shared_ptr<BurnLineProcessData>> records;

    void burnItems(const std::shared_ptr<BurnLineProcessData>& record) override {
        records.push_back(record);
        if (autoComplete) {
            // The completion goes through the scheduler, so it never runs inside the board's own
            // call to burnItems. The lambda holds the shared pointer, which keeps the record alive
            // until then.
            platform::Scheduler::current().callLater(
                [record] { record->completeFunction(record); });
        }
    }
};

class BoardTest : public ::testing::Test {
  protected:
    BoardTest() : install_(scheduler_) {
        // The battle has to be attached before a move is made, since runs reach the records only
        // through it.
        screen_.battle = &battle_;
        connections_ += board().addEventListener(LevelPlayingEvent::LEVEL_PLAYING_BURN_LINE,
                                                 [this](platform::Event& e) { record(e); });
        connections_ += board().addEventListener(LevelPlayingEvent::LEVEL_PLAYING_CANCEL_MOVIE,
                                                 [this](platform::Event& e) { record(e); });
    }

    LevelPlayingData& board() { return screen_.board; }

    // Flattens an event to its type, run count, experience and combo experience. A first run worth
    // 5 reads "levelPlayingBurnLine 1 5 5", so one vector comparison checks the order and the
    // numbers together.
    void record(platform::Event& e) {
        const auto* event = e.as<LevelPlayingEvent>();
        events_.push_back(event->type() + " " + std::to_string(event->burnLineCount) + " " +
                          std::to_string(event->experience) + " " +
                          std::to_string(event->experienceInCombo));
    }

    // Deals a level of the text's size and lays the text over it.
    void deal(std::string_view text, std::shared_ptr<LevelData> level = nullptr) {
        // The first row's length gives the board's width, so the rows of the text must be equally
        // long. Without a level the board gets five kinds, enough for the letters A to E.
        const auto rows = boardRows(text);
        if (!level) {
            level =
                makeLevel(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()), 5);
        }
        // A fixed seed makes the deal repeatable. A test that scripts its draws replaces this
        // source after deal(), so the deal uses up none of the scripted values.
        board().setRandom(std::make_shared<platform::SeededRandom>(7));
        board().createNewItems(level);
        setBoardFromText(board(), text);
    }

    // Runs frames until the move is over (or a limit that no move reaches).
    void settle() {
        // Jumps from deadline to deadline instead of stepping fixed times. Reaching the limit is
        // not reported here, so callers check the outcome themselves. An exception thrown by a
        // scheduled step comes out of this call, which the refill test relies on.
        for (int i = 0; i < 10000 && board().moveInProgress(); ++i) {
            scheduler_.advanceTo(scheduler_.nextDeadline());
        }
    }

    // Members are destroyed in reverse order, so the scheduler and its installation outlive the
    // screen, the battle and the listeners' connections. Keep these two first.
    platform::Scheduler scheduler_;
    platform::Scheduler::ScopedInstall install_;
    FakeBattleScreen screen_;
    FakeLevelBattle battle_;
    platform::ConnectionSet connections_;
    std::vector<std::string> events_;
};

// The state a board must be in whenever the player may move: no run is waiting to burn and at
// least one swap would make one.
bool atRest(const LevelPlayingData& board) {
    return board.findBurnItems().empty() && board.findMoveItemResolve().has_value();
}

}  // namespace

TEST_F(BoardTest, DealtBoardsHoldNoRunAndOfferASwap) {
    for (int seed = 1; seed <= 300; ++seed) {
        board().setRandom(std::make_shared<platform::SeededRandom>(seed));
        // Three kinds is the smallest number accepted, and it makes chance runs most likely, so it
        // tests the deal hardest.
        board().createNewItems(makeLevel(10, 10, 3));
        ASSERT_EQ(board().items.length(), 100u);
        ASSERT_TRUE(atRest(board())) << "seed " << seed << "\n" << boardToText(board());
    }
    // Cells in row-major order, each indexed by its key.
    for (int i = 0; i < 100; ++i) {
        const auto& cell = *board().items[i];
        ASSERT_TRUE(cell.itemType());
        // On this ten-wide board the cell at row 3, column 4 has key 34.
        EXPECT_EQ(cell.coordinates()->row * 10 + cell.coordinates()->column, i);
        EXPECT_EQ(board().getItemIdByCoordinates(*cell.coordinates()), i);
        EXPECT_EQ(board().getItemByCoordinates(*cell.coordinates()).get(), &cell);
    }
    // Coordinates are given as column, row. Each must be checked on its own: by arithmetic alone
    // {-1, 4} would give 39 and {10, 0} would give 10, both keys of real cells in other rows.
    EXPECT_EQ(board().getItemIdByCoordinates({-1, 4}), -1);
    EXPECT_EQ(board().getItemIdByCoordinates({10, 0}), -1);
    EXPECT_EQ(board().getItemByCoordinates({0, 10}), nullptr);
}

TEST_F(BoardTest, LevelsThatCannotHoldARunAreRefused) {
    auto twoKinds = makeLevel(10, 10, 2);
    EXPECT_THROW(board().createNewItems(twoKinds), std::invalid_argument);
    // Three kinds are listed but only two distinct ids, so counting the entries is not enough to
    // accept a level.
    auto duplicateIds =
        makeLevel(10, 10, {makeKind(1, 1, 1, 1), makeKind(1, 1, 1, 1), makeKind(2, 1, 1, 1)});
    EXPECT_THROW(board().createNewItems(duplicateIds), std::invalid_argument);
    // Four kinds would do, but neither side is long enough for a line of three.
    EXPECT_THROW(board().createNewItems(makeLevel(2, 2, 4)), std::invalid_argument);
    EXPECT_THROW(board().createNewItems(makeLevel(0, 10, 4)), std::invalid_argument);
    auto noAction = makeLevel(5, 5, 3);
    noAction->itemTypes()->getItemAt(1)->action = nullptr;
    EXPECT_THROW(board().createNewItems(noAction), std::invalid_argument);

    // Three cells in a row can hold a run but never offer a swap: the deal gives up loudly.
    try {
        // A swap inside a single row of three only reorders the same three tiles. It could
        // complete a run only if all three already matched, and then the run would have been there
        // before the swap.
        board().createNewItems(makeLevel(3, 1, 3));
        FAIL() << "a 3 x 1 board was dealt";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("no board offering a swap"), std::string::npos);
    }
}

TEST_F(BoardTest, RefusedSwapChangesNothingAndUnlocksAfterTheBounce) {
    deal(R"(
        ABCD
        CADB
        BDAC)");
    const std::string before = boardToText(board());
    // Every swap has B at (1, 1), index 5, whose centre is 120, 120.
    struct Case {
        MoveItem move;
        const char* relocationFault;
    };
    const Case cases[] = {
        {MoveItem({1, 0}, {1, 1}), "relocationFault 1 5"},   // no line of three
        {MoveItem({2, 2}, {1, 1}), "relocationFault 10 5"},  // A with A
        {MoveItem({0, 0}, {1, 1}), "relocationFault 0 5"},   // not neighbours, and no line
    };
    for (const auto& c : cases) {
        screen_.log.clear();
        // Values other than zero, so that a refused swap that reset the combo would be noticed
        // below.
        board().burnLineCount = 4;
        board().scoreInCombo = 9;
        board().makeMove(c.move);
        EXPECT_TRUE(board().moveInProgress());
        // Only the error mark and the bounce are logged inside the call. The unlock is logged
        // later, once the scheduler has run the bounce to its end.
        EXPECT_EQ(screen_.log, (std::vector<std::string>{"errorClick 120,120", c.relocationFault}));
        settle();
        EXPECT_EQ(screen_.log.back(), "lock false");
        EXPECT_FALSE(screen_.lock());
        EXPECT_EQ(boardToText(board()), before);
        EXPECT_EQ(board().burnLineCount, 4);
        EXPECT_EQ(board().scoreInCombo, 9);
    }
    EXPECT_TRUE(events_.empty());
    EXPECT_TRUE(battle_.records.empty());
    // The refused cells took the last swap's directions for the bounce.
    EXPECT_EQ(board().items[0]->moveDirection(), MoveItem::DIRECTION_TO_RIGHT);
    EXPECT_EQ(board().items[5]->moveDirection(), MoveItem::DIRECTION_TO_LEFT);
}

namespace {
// Kind index i of five is drawn by the value (i + 0.5) / 5.
constexpr double A = 0.1, B = 0.3, E = 0.9;
}  // namespace

TEST_F(BoardTest, LineOfFiveBurnsAsOneRun) {
    deal(R"(
        AABAA
        CDADC
        DCECD
        ECDEC)");
    // The swap lifts the A from (2, 1) into row 0, which becomes AAAAA. The five draws refill that
    // row as ABABA above CDBDC, where swapping column 2's top two tiles gives BBB, so the refill
    // is accepted.
    board().setRandom(std::make_shared<ScriptedRandom>(std::vector<double>{A, B, A, B, A}));
    board().makeMove(MoveItem({2, 0}, {2, 1}));
    // Nothing comes back inside the call.
    EXPECT_EQ(screen_.log, (std::vector<std::string>{"relocation 2 7"}));
    EXPECT_TRUE(battle_.records.empty());
    settle();

    ASSERT_EQ(battle_.records.size(), 1u);
    const auto& run = *battle_.records[0];
    EXPECT_EQ(run.burnItemsIndexes, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(run.burnItemsLength, 5);
    EXPECT_EQ(run.burnLineCount, 1);
    EXPECT_EQ(run.experience, 5);
    EXPECT_EQ(run.experienceInCombo, 5);
    EXPECT_EQ(run.action, board().levelData()->itemTypes()->getItemAt(0)->action());
    EXPECT_EQ(run.burnItems.front(), board().items[0]);
    // Five tiles at one point each give 5. The closing event carries 0 as its own experience and
    // repeats the combo's total.
    EXPECT_EQ(events_, (std::vector<std::string>{"levelPlayingBurnLine 1 5 5",
                                                 "levelPlayingCancelMovie 1 0 5"}));
    EXPECT_EQ(boardToText(board()), "ABABA\nCDBDC\nDCECD\nECDEC\n");

    // A refill that can only be drawn without a swap gives up loudly at the bound.
    deal("AABAA\nBCACE\nEDDEB\nEECBD");
    // 0.7 draws the fourth kind, D, as (3 + 0.5) / 5. The new top row is BEADA, which offers no
    // swap over the rows left below it.
    board().setRandom(std::make_shared<ScriptedRandom>(std::vector<double>{B, E, A, 0.7, A}));
    board().makeMove(MoveItem({2, 0}, {2, 1}));
    try {
        settle();
        FAIL() << "the refill was drawn";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("no refill offering a swap"), std::string::npos);
    }
    // The run was counted before the refill failed, so its count and score remain.
    EXPECT_EQ(board().burnLineCount, 1);
    EXPECT_EQ(board().scoreInCombo, 5);
}

TEST_F(BoardTest, LShapeBurnsTheRunFoundFirstAndLeavesTheOtherArm) {
    deal(R"(
        ABCDE
        ACDEB
        BAACD
        ADEBC
        CEBDA)");
    // Holding the completion back lets the test look at the board between the burn and the fall.
    battle_.autoComplete = false;
    board().makeMove(MoveItem({0, 2}, {0, 3}));
    settle();
    // Extra frames in which a second run would show up if the other arm were burned without
    // waiting for the first.
    scheduler_.advanceFrames(3);
    ASSERT_EQ(battle_.records.size(), 1u);
    // Column 0 is searched first: its vertical arm burns, corner included.
    EXPECT_EQ(battle_.records[0]->burnItemsIndexes, (std::vector<int>{0, 5, 10}));
    // The burned cells are empty and keep their burned kind to show while they fade.
    EXPECT_FALSE(board().items[10]->itemType());
    EXPECT_EQ(board().items[10]->oldItemType()->itemId(), 1);
    screen_.log.clear();
    // Completing by hand makes the board search again and go on within this call, so the log can
    // be checked at once.
    battle_.records[0]->completeFunction(battle_.records[0]);
    // The other arm has two tiles left: no second run, the tiles fall.
    EXPECT_EQ(screen_.log, (std::vector<std::string>{"animateAllCellsMove"}));
    EXPECT_EQ(board().items[11]->itemType()->itemId(), 1);
    EXPECT_EQ(board().items[12]->itemType()->itemId(), 1);
    // Only column 0 lost tiles, so the tile at (1, 2) has no emptied cell below it and does not
    // fall.
    EXPECT_EQ(board().items[11]->rowMoveCount(), 0);
}

TEST_F(BoardTest, TwoSeparateRunsBurnInSearchOrderAndCountAsTwo) {
    auto level = makeLevel(
        5, 4,
        {makeKind(1, Action::ACTION_ATTACK_DAMAGE, 1, 2),
         makeKind(2, Action::ACTION_UP_HEALTH, 1, 3), makeKind(3, Action::ACTION_UP_ARMOR, 1, 1),
         makeKind(4, Action::ACTION_ATTACK_MAGIC, 1, 1),
         makeKind(5, Action::ACTION_ADD_MONEY, 1, 1)});
    deal(R"(
        CBAAD
        BABBE
        DCEDC
        EDCED)",
         level);
    // Draws fill the emptied cells column by column from the left, and from the top down within a
    // column. Column 0 takes A, column 1 A and A, column 2 B and A, column 3 A and B, which gives
    // AABA in row 0 and AAB in row 1. Taken row by row, the same values would start with AAA, a
    // run.
    board().setRandom(std::make_shared<ScriptedRandom>(std::vector<double>{A, A, A, B, A, A, B}));
    board().makeMove(MoveItem({1, 0}, {1, 1}));
    settle();
    ASSERT_EQ(battle_.records.size(), 2u);
    // Row 1's run starts in column 0, so it burns before row 0's, which starts in column 1.
    EXPECT_EQ(battle_.records[0]->burnItemsIndexes, (std::vector<int>{5, 6, 7, 8}));
    EXPECT_EQ(battle_.records[0]->action->actionType(), Action::ACTION_UP_HEALTH);
    EXPECT_EQ(battle_.records[1]->burnItemsIndexes, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(battle_.records[1]->burnLineCount, 2);
    // Four B tiles at 3 points give 12 and three A tiles at 2 give 6, so the combo reaches 18.
    // Both runs burn before the single closing event.
    EXPECT_EQ(events_, (std::vector<std::string>{"levelPlayingBurnLine 1 12 12",
                                                 "levelPlayingBurnLine 2 6 18",
                                                 "levelPlayingCancelMovie 2 0 18"}));
    EXPECT_EQ(boardToText(board()), "AABAD\nCAABE\nDCEDC\nEDCED\n");
}

TEST_F(BoardTest, TilesFallByTheEmptiedCellsBelowAndNewOnesByTheirRow) {
    struct Case {
        const char* name;
        const char* board;
        MoveItem move;
        // A tile that fell counts the emptied cells that were below it. A new tile counts 9 minus
        // its row, however few cells were emptied, so three new ones in rows 0 to 2 have 9, 8 and
        // 7.
        std::vector<int> column0Counts;  // rowMoveCount of column 0, rows 0 to 9
        const char* column0;             // kinds of column 0 after the move, rows 1 to 9
        std::vector<double> refill;      // draws giving no run and a swap
    };
    const Case cases[] = {
        {"row 5 burned",
         R"(
            CDE
            DEC
            ECD
            CDE
            DEC
            AAB
            ECA
            CDE
            DEC
            ECD)",
         MoveItem({2, 5}, {2, 6}),
         {9, 1, 1, 1, 1, 1, 0, 0, 0, 0},
         "CDECDECDE",
         {A, A, E}},
        {"rows 3 to 5 burned",
         R"(
            CDE
            DEC
            ECD
            ADE
            AEC
            BAD
            ECA
            CDE
            DEC
            ECD)",
         MoveItem({0, 5}, {1, 5}),
         {9, 8, 7, 3, 3, 3, 0, 0, 0, 0},
         "BACDEECDE",
         {A, B, A}},
    };
    for (const auto& c : cases) {
        deal(c.board);
        board().setRandom(std::make_shared<ScriptedRandom>(c.refill));
        events_.clear();
        board().makeMove(c.move);
        settle();
        // A final count of one run worth 3 proves that neither the fall nor the refill set off
        // another run, which would change the counts checked below.
        ASSERT_EQ(events_.back(), "levelPlayingCancelMovie 1 0 3") << c.name;
        std::string column0;
        for (int row = 0; row < 10; ++row) {
            // The boards are three wide, so column 0 is at indexes 0, 3, 6 and so on.
            const auto& cell = *board().items[row * 3];
            EXPECT_EQ(cell.rowMoveCount(), c.column0Counts[row]) << c.name << " row " << row;
            EXPECT_EQ(cell.columnMoveCount(), 0) << c.name;
            // The direction is expected on unmoved cells too, where the count of 0 means there is
            // nothing to animate.
            EXPECT_EQ(cell.moveDirection(), MoveItem::DIRECTION_TO_TOP) << c.name;
            if (row > 0) {
                column0 += static_cast<char>('A' + cell.itemType()->itemId() - 1);
            }
        }
        EXPECT_EQ(column0, c.column0) << c.name;
    }
}

TEST_F(BoardTest, SolverTakesTheFirstSwapDownwardOrRightwardAsTheLiteralRuleDoes) {
    // A generator apart from the board's own, so overwriting the kinds does not shift the board's
    // draws.
    platform::SeededRandom kinds(99);
    for (int seed = 1; seed <= 1500; ++seed) {
        board().setRandom(std::make_shared<platform::SeededRandom>(seed));
        board().createNewItems(makeLevel(10, 10, 3 + seed % 4));
        if (seed % 2 == 0) {
            // Any grid, ready runs included.
            for (const auto& cell : board().items) {
                // Indexes 0 to 2 exist in each level here, since the number of kinds runs from 3
                // to 6.
                cell->setItemType(board().levelData()->itemTypes()->getItemAt(
                    static_cast<std::size_t>(kinds.nextInt(3))));
            }
        }
        const auto move = board().findMoveItemResolve(board().getItemsInArray());
        KindGrid grid(10, 10);
        for (int i = 0; i < 100; ++i) {
            grid.set(i % 10, i / 10, board().items[i]->itemType()->itemId());
        }
        const auto literal = literalFindMoveItemResolve(literalGridOf(grid));
        // An overwritten grid may offer no swap at all. Both searches must then agree on that
        // before the directions and cells can be compared.
        ASSERT_EQ(move.has_value(), literal.has_value()) << seed;
        if (!move) {
            continue;
        }
        ASSERT_EQ(move->coordinatesA, literal->coordinatesA) << seed;
        ASSERT_EQ(move->coordinatesB, literal->coordinatesB) << seed;
        ASSERT_EQ(move->moveDirectionA, literal->moveDirectionA) << seed;
        ASSERT_EQ(move->moveDirectionB, literal->moveDirectionB) << seed;
        ASSERT_TRUE(move->coordinatesB.row == move->coordinatesA.row + 1 ||
                    move->coordinatesB.column == move->coordinatesA.column + 1);
        // The two checks must agree: a swap the search offers may not be refused when it is
        // played.
        ASSERT_TRUE(board().checkBurnByMove(*move));
    }
}

TEST_F(BoardTest, CheckBurnByMoveTriesACopyAndRefusesEmptyAndOffBoardCells) {
    deal(R"(
        ABAC
        CCAB
        BDCA)");
    const std::string before = boardToText(board());
    // Moving the C at (2, 2) up to (2, 1) makes row 1 CCCB.
    EXPECT_TRUE(board().checkBurnByMove(MoveItem({2, 1}, {2, 2})));
    EXPECT_FALSE(board().checkBurnByMove(MoveItem({0, 0}, {1, 0})));
    // The board is four wide, so column 4 lies just past its edge.
    EXPECT_FALSE(board().checkBurnByMove(MoveItem({3, 2}, {4, 2})));
    EXPECT_EQ(boardToText(board()), before);
    // Empties the very C that made the first swap valid, so the same move must now be refused.
    board().items[10]->setItemType(nullptr);
    EXPECT_FALSE(board().checkBurnByMove(MoveItem({2, 1}, {2, 2})));
    // Cells 0 and 2 both hold A but are not neighbours: the check compares kinds, not positions.
    EXPECT_TRUE(LevelPlayingData::check2Burn(board().items[0].get(), board().items[2].get()));
    // An empty cell does not match even itself. Otherwise burned cells would count as runs.
    EXPECT_FALSE(LevelPlayingData::check2Burn(board().items[10].get(), board().items[10].get()));
    EXPECT_FALSE(LevelPlayingData::check3Burn(board().items[4].get(), board().items[5].get(),
                                              board().items[10].get()));
}

TEST_F(BoardTest, ANewDealOrCancelMakesEveryPendingStepOfTheOldMoveStale) {
    deal("AABAA\nCDADC\nDCECD\nECDEC");
    board().makeMove(MoveItem({2, 0}, {2, 1}));
    board().createNewItems();  // before the swap's animation has ended
    // Far longer than the move's steps need, so a step of the old move that was still live would
    // have run by now.
    scheduler_.advanceBy(5000);
    EXPECT_TRUE(battle_.records.empty());
    EXPECT_TRUE(events_.empty());

    deal("AABAA\nCDADC\nDCECD\nECDEC");
    battle_.autoComplete = false;
    board().makeMove(MoveItem({2, 0}, {2, 1}));
    scheduler_.advanceFrames(2);
    ASSERT_EQ(battle_.records.size(), 1u);
    board().cancelPending();  // the battle was left during the run's wait
    EXPECT_FALSE(board().moveInProgress());
    // The battle may still hold the record and complete it after the cancel. That late call must
    // not start a fall or send the closing event.
    battle_.records[0]->completeFunction(battle_.records[0]);
    scheduler_.advanceBy(5000);
    EXPECT_TRUE(events_.empty());
    EXPECT_EQ(battle_.records.size(), 1u);
}

TEST_F(BoardTest, PendingStepsOutliveTheirBoardHarmlessly) {
    auto screen = std::make_unique<FakeBattleScreen>();
    // The fixture's battle outlives this screen, so a run started by a leftover step would still
    // be recorded and seen.
    screen->battle = &battle_;
    screen->board.setRandom(std::make_shared<platform::SeededRandom>(3));
    screen->board.createNewItems(makeLevel(10, 10, 4));
    screen->board.makeMove(*screen->board.findMoveItemResolve());
    // Destroys the board while the swap's steps are still queued in the scheduler. Those steps
    // must notice that the board is gone before they touch it.
    screen.reset();
    scheduler_.advanceBy(5000);
    EXPECT_TRUE(battle_.records.empty());
}

TEST_F(BoardTest, AMoveIsIgnoredWhileAnotherIsUnderWayOrOffTheBoard) {
    deal("AABAA\nCDADC\nDCECD\nECDEC");
    board().makeMove(MoveItem({4, 3}, {5, 3}));
    EXPECT_FALSE(board().moveInProgress());
    // A move off the board is dropped without a trace, unlike a swap that makes no line, which
    // shows its bounce and keeps the board busy.
    EXPECT_TRUE(screen_.log.empty());
    board().makeMove(MoveItem({2, 0}, {2, 1}));
    board().makeMove(MoveItem({0, 1}, {0, 2}));
    EXPECT_EQ(screen_.log, (std::vector<std::string>{"relocation 2 7"}));
}

TEST_F(BoardTest, ThousandsOfSeededMovesLeaveTheBoardAtRest) {
    int valid = 0;
    int refused = 0;
    for (int seed = 1; seed <= 6; ++seed) {
        // The choice of moves has its own generator, so it does not disturb the board's deals and
        // refills.
        platform::SeededRandom choice(seed * 1000);
        board().setRandom(std::make_shared<platform::SeededRandom>(seed));
        board().createNewItems(makeLevel(10, 10, 3 + seed % 4));
        for (int move = 0; move < 500; ++move) {
            std::optional<MoveItem> next;
            // About half the moves come from the search and are valid. The others are random
            // neighbour swaps, most of which should be refused, so both paths are well used.
            if (choice.next() < 0.5) {
                next = board().findMoveItemResolve();
            } else {
                const Coordinates a(choice.nextInt(10), choice.nextInt(10));
                next = MoveItem::createMoveByShift(
                    a, *board().levelData(),
                    choice.next() < 0.5 ? MoveItem::SHIFT_RIGHT : MoveItem::SHIFT_TOP);
            }
            if (!next) {
                continue;
            }
            // Must be asked before the move, which changes the board the answer depends on.
            const bool wasValid = board().checkBurnByMove(*next);
            const auto endsBefore = events_.size();
            board().makeMove(*next);
            settle();
            ASSERT_FALSE(board().moveInProgress());
            wasValid ? ++valid : ++refused;
            if (wasValid) {
                ASSERT_EQ(events_.back().rfind("levelPlayingCancelMovie", 0), 0u);
                // A valid move adds at least two events, one or more burned runs and then the
                // closing one. A refused move adds none.
                ASSERT_GT(events_.size(), endsBefore + 1);
            } else {
                ASSERT_EQ(events_.size(), endsBefore);
            }
            for (const auto& cell : board().items) {
                ASSERT_TRUE(cell->itemType());
            }
            ASSERT_TRUE(atRest(board())) << "seed " << seed << " move " << move << "\n"
                                         << boardToText(board());
            screen_.setLock(false);
        }
    }
    // Guards against the loop passing without testing much: of 3000 tries, both valid and refused
    // moves must be well represented.
    EXPECT_GT(valid, 1500);
    EXPECT_GT(refused, 300);
}
