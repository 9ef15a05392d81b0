/*
 * Checks the small records that describe a swap on the board and the events that carry board news.
 * Coordinates are column first, with rows growing downwards, and a MoveItem joins two of them with
 * the direction each item travels. The events are checked for their type strings, default values
 * and the order of their constructor arguments.
 */
#include <gtest/gtest.h>

#include "events/ChoseMoveEvent.h"
#include "events/LevelPlayingEvent.h"
#include "model/entity/Coordinates.h"
#include "model/entity/MoveItem.h"

using namespace vellodrim;

TEST(Coordinates, KeysAndEquivalence) {
    EXPECT_EQ(Coordinates(0, 0).coordinatesToString(), "0x0");
    EXPECT_EQ(Coordinates(12, 3).coordinatesToString(), "12x3");
    EXPECT_EQ(Coordinates(-1, 4).coordinatesToString(), "-1x4");

    // Either side may be empty: two empty values match, an empty one never matches a position, and
    // swapping column and row makes a different position.
    EXPECT_TRUE(Coordinates::equivalent(std::nullopt, std::nullopt));
    EXPECT_FALSE(Coordinates::equivalent(std::nullopt, Coordinates(1, 1)));
    EXPECT_FALSE(Coordinates::equivalent(Coordinates(1, 1), std::nullopt));
    EXPECT_TRUE(Coordinates::equivalent(Coordinates(2, 5), Coordinates(2, 5)));
    EXPECT_FALSE(Coordinates::equivalent(Coordinates(2, 5), Coordinates(5, 2)));
}

// A move is valid when the cells differ by exactly one step along exactly one axis. So {2, 2} to
// {3, 3} fails for changing both, {2, 4} for being two steps away, and a cell paired with itself
// for not moving.
TEST(MoveItem, ValidMoveOnlyForOrthogonalNeighbours) {
    struct Case {
        Coordinates a, b;
        bool valid;
    };
    const Case cases[] = {
        {{2, 2}, {2, 3}, true},  {{2, 2}, {2, 1}, true},  {{2, 2}, {1, 2}, true},
        {{2, 2}, {3, 2}, true},  {{2, 2}, {3, 3}, false}, {{2, 2}, {2, 2}, false},
        {{2, 2}, {2, 4}, false}, {{2, 2}, {4, 2}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MoveItem::validMove(c.a, c.b), c.valid)
            << c.a.coordinatesToString() << " " << c.b.coordinatesToString();
    }
}

TEST(MoveItem, DirectionsWorkedOutFromPositionsColumnFirst) {
    // The row falls from 5 to 4, so the first item goes to the top and the second, taking its
    // place, to the bottom.
    MoveItem up({3, 5}, {3, 4});
    EXPECT_EQ(up.moveDirectionA, MoveItem::DIRECTION_TO_TOP);
    EXPECT_EQ(up.moveDirectionB, MoveItem::DIRECTION_TO_BOTTOM);
    MoveItem right({3, 5}, {4, 5});
    EXPECT_EQ(right.moveDirectionA, MoveItem::DIRECTION_TO_RIGHT);
    EXPECT_EQ(right.moveDirectionB, MoveItem::DIRECTION_TO_LEFT);
    MoveItem diagonal({3, 5}, {2, 7});  // the column difference wins
    EXPECT_EQ(diagonal.moveDirectionA, MoveItem::DIRECTION_TO_LEFT);
    EXPECT_EQ(diagonal.moveDirectionB, MoveItem::DIRECTION_TO_RIGHT);
    // With no difference on either axis there is no direction, and both stay empty strings.
    MoveItem same({3, 5}, {3, 5});
    EXPECT_TRUE(same.moveDirectionA.empty());
    EXPECT_TRUE(same.moveDirectionB.empty());
    // Directions passed in are kept as given, even though these positions alone would yield bottom
    // and top.
    MoveItem given({0, 0}, {0, 1}, "x", "y");
    EXPECT_EQ(given.moveDirectionA, "x");
    EXPECT_EQ(given.moveDirectionB, "y");
}

// The shift names the neighbour to swap with, and the result is empty when that neighbour lies off
// the board. On a 10 by 10 board the indices run from 0 to 9, so {9, 9} has nothing to its right
// or below.
TEST(MoveItem, CreateMoveByShiftStaysOnTheBoard) {
    EXPECT_FALSE(MoveItem::createMoveByShift({0, 0}, 10, 10, MoveItem::SHIFT_TOP));
    EXPECT_FALSE(MoveItem::createMoveByShift({0, 0}, 10, 10, MoveItem::SHIFT_LEFT));
    EXPECT_FALSE(MoveItem::createMoveByShift({9, 9}, 10, 10, MoveItem::SHIFT_RIGHT));
    EXPECT_FALSE(MoveItem::createMoveByShift({9, 9}, 10, 10, MoveItem::SHIFT_BOTTOM));

    struct Case {
        const char* shift;
        Coordinates b;
        const char* directionA;
        const char* directionB;
    };
    const Case cases[] = {
        {MoveItem::SHIFT_TOP, {4, 3}, MoveItem::DIRECTION_TO_TOP, MoveItem::DIRECTION_TO_BOTTOM},
        {MoveItem::SHIFT_RIGHT, {5, 4}, MoveItem::DIRECTION_TO_RIGHT, MoveItem::DIRECTION_TO_LEFT},
        {MoveItem::SHIFT_BOTTOM, {4, 5}, MoveItem::DIRECTION_TO_BOTTOM, MoveItem::DIRECTION_TO_TOP},
        {MoveItem::SHIFT_LEFT, {3, 4}, MoveItem::DIRECTION_TO_LEFT, MoveItem::DIRECTION_TO_RIGHT},
    };
    for (const auto& c : cases) {
        auto move = MoveItem::createMoveByShift({4, 4}, 10, 10, c.shift);
        // Must be an ASSERT, since the lines below dereference the optional move.
        ASSERT_TRUE(move) << c.shift;
        EXPECT_EQ(move->coordinatesA, Coordinates(4, 4));
        EXPECT_EQ(move->coordinatesB, c.b) << c.shift;
        EXPECT_EQ(move->moveDirectionA, c.directionA);
        EXPECT_EQ(move->moveDirectionB, c.directionB);
    }
    // The target cell decides, not the start: the corner that refuses top and left still allows a
    // shift to the bottom.
    auto corner = MoveItem::createMoveByShift({0, 0}, 10, 10, MoveItem::SHIFT_BOTTOM);
    ASSERT_TRUE(corner);
    EXPECT_EQ(corner->coordinatesB, Coordinates(0, 1));
    EXPECT_EQ(corner->moveDirectionA, MoveItem::DIRECTION_TO_BOTTOM);
    EXPECT_EQ(corner->moveDirectionB, MoveItem::DIRECTION_TO_TOP);
}

TEST(BoardEvents, DefaultsAndArgumentOrder) {
    LevelPlayingEvent plain(LevelPlayingEvent::LEVEL_PLAYING_BURN_LINE);
    EXPECT_EQ(plain.type(), "levelPlayingBurnLine");
    // The default count is -1 rather than 0, so an event built without a count differs from one
    // that reports no runs.
    EXPECT_EQ(plain.burnLineCount, -1);
    EXPECT_EQ(plain.experience, 0);
    EXPECT_EQ(plain.experienceInCombo, 0);
    EXPECT_TRUE(plain.bubbles());
    EXPECT_FALSE(plain.cancelable());

    // The run's experience comes before the move's.
    LevelPlayingEvent full(LevelPlayingEvent::LEVEL_PLAYING_CANCEL_MOVIE, 2, 7, 15);
    EXPECT_EQ(full.type(), "levelPlayingCancelMovie");
    EXPECT_EQ(full.burnLineCount, 2);
    EXPECT_EQ(full.experience, 7);
    EXPECT_EQ(full.experienceInCombo, 15);

    // The event carries the whole move, so a listener can read both cells from it.
    ChoseMoveEvent chose(MoveItem({1, 1}, {1, 2}));
    EXPECT_EQ(chose.type(), "choseMoveEvent");
    EXPECT_TRUE(chose.bubbles());
    EXPECT_EQ(chose.moveItem.coordinatesB, Coordinates(1, 2));
}
