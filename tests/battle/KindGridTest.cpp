#include <gtest/gtest.h>

#include "LiteralBoardRules.h"
#include "model/KindGrid.h"
#include "platform/core/Random.h"
#include "support/BoardText.h"

using namespace vellodrim;
using vellodrim::testing::kindGridFromText;

TEST(KindGridRunSearch, FindsTheFirstRunInColumnThenRowOrder) {
    struct Case {
        const char* name;
        const char* board;
        int column, row;
        bool horizontal;
        int length;
    };
    const Case cases[] = {
        {"line of five is one run", "ABCDE\nAAAAA\nBCDEB", 0, 1, true, 5},
        {"vertical run", "ABC\nCBA\nDBC\nCAB", 1, 0, false, 3},
        // (0,2) starts a horizontal line; column 0 is visited before column 2's vertical run.
        {"horizontal before a later column", "BCA\nCBA\nAAA", 0, 2, true, 3},
        // At one start cell the horizontal run is tried first.
        {"L shape, corner first horizontal", "AAA\nABC\nACB", 0, 0, true, 3},
        {"run starting mid-column", "AB\nCB\nDB\nEB", 1, 0, false, 4},
    };
    for (const auto& c : cases) {
        auto run = kindGridFromText(c.board).findRun();
        ASSERT_TRUE(run) << c.name;
        EXPECT_EQ(run->column, c.column) << c.name;
        EXPECT_EQ(run->row, c.row) << c.name;
        EXPECT_EQ(run->horizontal, c.horizontal) << c.name;
        EXPECT_EQ(run->length, c.length) << c.name;
    }
}

TEST(KindGridRunSearch, EmptyCellsMatchNothing) {
    EXPECT_FALSE(kindGridFromText("...\nABC\n...").findRun());
    EXPECT_FALSE(kindGridFromText("...\nABC\n...").hasRun());
    EXPECT_FALSE(kindGridFromText("AAB\nBBA").findRun());
}

TEST(KindGridSwap, RefusesSameKindNoLineAndEmptyCells) {
    auto grid = kindGridFromText(R"(
        ABAC
        CCAB
        BDCA)");
    EXPECT_FALSE(grid.swapMakesRun({0, 0}, {0, 0}));
    EXPECT_FALSE(grid.swapMakesRun({0, 1}, {1, 1}));  // C with C
    EXPECT_FALSE(grid.swapMakesRun({0, 0}, {1, 0}));  // no line of three
    EXPECT_FALSE(grid.swapMakesRun({2, 1}, {2, 0}));  // A with A changes nothing
    EXPECT_TRUE(grid.swapMakesRun({2, 1}, {2, 2}));   // C C C in row 1
    auto holes = kindGridFromText("AA.A\nBCDB");
    EXPECT_FALSE(holes.swapMakesRun({2, 0}, {3, 0}));
}

TEST(KindGridSolver, FirstSwapDownwardBeforeRightward) {
    // Nothing in column 0 works; (1,0) down makes A A A in row 0.
    auto down = kindGridFromText(R"(
        ABA
        BAB
        CDC)");
    auto move = down.findMove();
    ASSERT_TRUE(move);
    EXPECT_EQ(move->column, 1);
    EXPECT_EQ(move->row, 0);
    EXPECT_TRUE(move->vertical);

    // A grid holding a ready run: the very first swap, (0,0) with (0,1), passes.
    auto ready = kindGridFromText("ABC\nCAB\nDDD");
    move = ready.findMove();
    ASSERT_TRUE(move);
    EXPECT_EQ(move->column, 0);
    EXPECT_EQ(move->row, 0);
    EXPECT_TRUE(move->vertical);

    // A swap that breaks the only ready run and makes none is not the answer.
    auto broken = kindGridFromText("ABC\nDDD\nCAB");
    move = broken.findMove();
    ASSERT_TRUE(move);
    EXPECT_FALSE(move->column == 0 && move->row == 0 && move->vertical);

    for (const char* none : {"AB\nBA", "ABC\nBCA\nCAB"}) {
        auto grid = kindGridFromText(none);
        EXPECT_FALSE(grid.findMove()) << none;
        EXPECT_FALSE(vellodrim::testing::literalFindMoveItemResolve(
            vellodrim::testing::literalGridOf(grid)));
    }
}
