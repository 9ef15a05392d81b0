#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "model/entity/Coordinates.h"

namespace vellodrim {

// The board reduced to its kind ids, column by column. The board rules copy their cells into
// one of these for the run search and the solver, which then touch plain integers only.
class KindGrid {
  public:
    static constexpr int EMPTY = std::numeric_limits<int>::min();

    struct Run {
        int column;
        int row;
        bool horizontal;
        int length;
    };
    // A swap found by the solver: B is the cell below A (vertical) or to its right.
    struct Swap {
        int column;
        int row;
        bool vertical;
    };

    KindGrid() = default;
    KindGrid(int columns, int rows)
        : columns_(columns),
          rows_(rows),
          stride_(rows + 2 * BORDER),
          kinds_(static_cast<std::size_t>((columns + 2 * BORDER) * (rows + 2 * BORDER) + 4),
                 EMPTY) {}

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    int at(int column, int row) const { return kinds_[index(column, row)]; }
    void set(int column, int row, int kind) { kinds_[index(column, row)] = kind; }

    // The first run of three or more: start cells column by column, each column top down; at
    // one start cell the horizontal run before the vertical one.
    std::optional<Run> findRun() const;
    bool hasRun() const;
    // Whether exchanging the two cells leaves a run anywhere; never when either is empty.
    bool swapMakesRun(const Coordinates& a, const Coordinates& b) const;
    // The first swap that passes swapMakesRun, in the scan order of the run search trying the
    // cell above, to the left, below and to the right of each cell. A pair reached upward or
    // leftward has already been tried from its other cell, so only the swaps downward and
    // rightward are tried; on a grid without a run only the lines through the two exchanged
    // cells can hold one.
    std::optional<Swap> findMove() const;

  private:
    // The cells lie column by column inside a border of EMPTY two cells wide, so the solver
    // reads a cell's neighbours without testing the edges (EMPTY matches no kind); four more
    // EMPTY cells at the end let hasRun read whole blocks of four.
    static constexpr int BORDER = 2;
    std::size_t index(int column, int row) const {
        return static_cast<std::size_t>((column + BORDER) * stride_ + row + BORDER);
    }
    // Whether a cell given `kind` is in a run across the axis of `step` (the cells one and two
    // steps on either side), or along `step` away from its partner.
    bool runAcross(std::size_t i, std::ptrdiff_t step, int kind) const;
    bool runAlong(std::size_t i, std::ptrdiff_t step, int kind) const;
    // Whether exchanging the cell at i with its neighbour at i + step makes a run through
    // either, on a grid that holds none.
    bool pairMakesRun(std::size_t i, std::ptrdiff_t step, std::ptrdiff_t across) const;
    bool swapMakesRunInPlace(int ca, int ra, int cb, int rb);

    int columns_ = 0;
    int rows_ = 0;
    int stride_ = 0;
    std::vector<int> kinds_;
};

}  // namespace vellodrim
