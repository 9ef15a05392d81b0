/*
 * Searches a board for a run by starting from each cell, column by column and row by row within a
 * column, and tries swaps the same plain way. The solver calls the swap test for each cell and
 * shift, and the swap test runs the search on the exchanged board. The first hit is returned, so
 * the order of the loops and of the shifts is part of the answer.
 */
#include "LiteralBoardRules.h"

#include <utility>

namespace vellodrim::testing {

namespace {
// Two holes never match, so empty cells form no run.
bool match(int a, int b) {
    return a != KindGrid::EMPTY && b != KindGrid::EMPTY && a == b;
}
}  // namespace

LiteralGrid literalGridOf(const KindGrid& grid) {
    LiteralGrid out(grid.columns(), std::vector<int>(grid.rows()));
    for (int c = 0; c < grid.columns(); ++c) {
        for (int r = 0; r < grid.rows(); ++r) {
            out[c][r] = grid.at(c, r);
        }
    }
    return out;
}

std::optional<std::vector<Coordinates>> literalFindBurnItems(const LiteralGrid& grid) {
    const int columns = static_cast<int>(grid.size());
    const int rows = columns ? static_cast<int>(grid[0].size()) : 0;
    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < rows; ++r) {
            int end = c + 1;
            while (end < columns && match(grid[c][r], grid[end][r])) {
                ++end;
            }
            // The cells before this one gave no run, so a run found here is whole: equal kinds in
            // columns 4 to 7 give c = 4, end = 8 and four coordinates.
            if (end - c >= 3) {
                std::vector<Coordinates> run;
                for (int cc = c; cc < end; ++cc) {
                    run.emplace_back(cc, r);
                }
                return run;
            }
            end = r + 1;
            while (end < rows && match(grid[c][r], grid[c][end])) {
                ++end;
            }
            if (end - r >= 3) {
                std::vector<Coordinates> run;
                for (int rr = r; rr < end; ++rr) {
                    run.emplace_back(c, rr);
                }
                return run;
            }
        }
    }
    return std::nullopt;
}

bool literalCheckBurnByMove(const MoveItem& move, LiteralGrid& trial) {
    // Exchanged in place and put back: the same as searching a copy.
    auto& a = trial[move.coordinatesA.column][move.coordinatesA.row];
    auto& b = trial[move.coordinatesB.column][move.coordinatesB.row];
    std::swap(a, b);
    // A swap with a hole is refused. The search covers the whole board, so a run away from the two
    // cells counts too.
    const bool valid =
        a != KindGrid::EMPTY && b != KindGrid::EMPTY && literalFindBurnItems(trial).has_value();
    // The solver passes one grid to all its trials, so a swap left in place would spoil the next
    // one.
    std::swap(a, b);
    return valid;
}

std::optional<MoveItem> literalFindMoveItemResolve(const LiteralGrid& board) {
    LiteralGrid grid = board;
    const int columns = static_cast<int>(grid.size());
    const int rows = columns ? static_cast<int>(grid[0].size()) : 0;
    const char* shifts[] = {MoveItem::SHIFT_TOP, MoveItem::SHIFT_LEFT, MoveItem::SHIFT_BOTTOM,
                            MoveItem::SHIFT_RIGHT};
    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < rows; ++r) {
            for (const char* shift : shifts) {
                auto move = MoveItem::createMoveByShift({c, r}, columns, rows, shift);
                if (move && literalCheckBurnByMove(*move, grid)) {
                    return move;
                }
            }
        }
    }
    return std::nullopt;
}

}  // namespace vellodrim::testing
