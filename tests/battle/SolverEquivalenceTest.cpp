#include <gtest/gtest.h>

#include "LiteralBoardRules.h"
#include "model/KindGrid.h"
#include "platform/core/Random.h"

using namespace vellodrim;
using namespace vellodrim::testing;

namespace {

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer build runs the literal solver about ten times slower; a fifth of the boards
// still covers every kind of board below many times over.
constexpr int BOARD_COUNT = 20000;
#else
constexpr int BOARD_COUNT = 100000;
#endif

// Boards of every kind the solver meets: at rest (dealt without runs), with ready runs (a
// refill on trial), with holes, and small or lopsided sizes.
KindGrid seededBoard(platform::Random& random, int index) {
    const bool small = index % 10 == 9;
    const int columns = small ? 1 + random.nextInt(10) : 10;
    const int rows = small ? 1 + random.nextInt(10) : 10;
    const int kinds = 3 + random.nextInt(5);
    const int style = index % 4;  // 0, 1: at rest; 2: anything; 3: anything with holes
    KindGrid grid(columns, rows);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            int kind = 1 + random.nextInt(kinds);
            if (style <= 1) {
                for (int tries = 0; tries < 8; ++tries) {
                    const bool vertical =
                        r >= 2 && grid.at(c, r - 1) == kind && grid.at(c, r - 2) == kind;
                    const bool horizontal =
                        c >= 2 && grid.at(c - 1, r) == kind && grid.at(c - 2, r) == kind;
                    if (!vertical && !horizontal) {
                        break;
                    }
                    kind = 1 + random.nextInt(kinds);
                }
            }
            if (style == 3 && random.next() < 0.1) {
                kind = KindGrid::EMPTY;
            }
            grid.set(c, r, kind);
        }
    }
    return grid;
}

}  // namespace

TEST(SolverEquivalence, FastSolverGivesTheLiteralAnswerOnSeededBoards) {
    platform::SeededRandom random(20270101);
    int atRest = 0;
    int withoutSwap = 0;
    for (int i = 0; i < BOARD_COUNT; ++i) {
        const KindGrid grid = seededBoard(random, i);
        const LiteralGrid literal = literalGridOf(grid);

        const auto run = grid.findRun();
        const auto literalRun = literalFindBurnItems(literal);
        ASSERT_EQ(run.has_value(), literalRun.has_value()) << "board " << i;
        ASSERT_EQ(grid.hasRun(), literalRun.has_value()) << "board " << i;
        if (run) {
            const auto& first = literalRun->front();
            ASSERT_EQ(run->column, first.column) << "board " << i;
            ASSERT_EQ(run->row, first.row) << "board " << i;
            ASSERT_EQ(run->length, static_cast<int>(literalRun->size())) << "board " << i;
            ASSERT_EQ(run->horizontal, literalRun->back().row == first.row) << "board " << i;
        } else {
            ++atRest;
        }

        const auto move = grid.findMove();
        const auto literalMove = literalFindMoveItemResolve(literal);
        ASSERT_EQ(move.has_value(), literalMove.has_value()) << "board " << i;
        if (!move) {
            ++withoutSwap;
            continue;
        }
        ASSERT_EQ(Coordinates(move->column, move->row), literalMove->coordinatesA) << "board " << i;
        const Coordinates b = move->vertical ? Coordinates(move->column, move->row + 1)
                                             : Coordinates(move->column + 1, move->row);
        ASSERT_EQ(b, literalMove->coordinatesB) << "board " << i;
        ASSERT_EQ(grid.swapMakesRun(literalMove->coordinatesA, literalMove->coordinatesB), true);
    }
    // The sample must really hold both kinds of board.
    EXPECT_GT(atRest, BOARD_COUNT / 3);
    EXPECT_GT(withoutSwap, 0);
}
