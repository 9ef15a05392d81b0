#include "model/KindGrid.h"

#include <utility>

namespace vellodrim {

std::optional<KindGrid::Run> KindGrid::findRun() const {
    for (int c = 0; c < columns_; ++c) {
        for (int r = 0; r < rows_; ++r) {
            const int kind = at(c, r);
            if (kind == EMPTY) {
                continue;
            }
            int length = 1;
            while (c + length < columns_ && at(c + length, r) == kind) {
                ++length;
            }
            if (length >= 3) {
                return Run{c, r, true, length};
            }
            length = 1;
            while (r + length < rows_ && at(c, r + length) == kind) {
                ++length;
            }
            if (length >= 3) {
                return Run{c, r, false, length};
            }
        }
    }
    return std::nullopt;
}

bool KindGrid::hasRun() const {
    if (columns_ <= 0 || rows_ <= 0) {
        return false;
    }
    // Every cell from the first to the last, the border between the columns included (EMPTY
    // starts no run), in blocks of four without a branch: at rest, the common case, there is
    // no early way out, and the compiler turns each block into vector operations.
    const int* k = kinds_.data();
    const std::size_t s = static_cast<std::size_t>(stride_);
    const std::size_t first = index(0, 0);
    const std::size_t blocks = (index(columns_ - 1, rows_ - 1) + 1 - first + 3) / 4;
    unsigned run = 0;
    for (std::size_t b = 0; b < blocks; ++b) {
        const int* p = k + first + 4 * b;
        for (std::size_t j = 0; j < 4; ++j) {
            const int kind = p[j];
            const unsigned down = unsigned(p[j + 1] == kind) & unsigned(p[j + 2] == kind);
            const unsigned right = unsigned(p[j + s] == kind) & unsigned(p[j + 2 * s] == kind);
            run |= unsigned(kind != EMPTY) & (down | right);
        }
    }
    return run != 0;
}

bool KindGrid::swapMakesRunInPlace(int ca, int ra, int cb, int rb) {
    int& a = kinds_[index(ca, ra)];
    int& b = kinds_[index(cb, rb)];
    if (a == EMPTY || b == EMPTY) {
        return false;
    }
    std::swap(a, b);
    const bool run = findRun().has_value();
    std::swap(a, b);
    return run;
}

bool KindGrid::swapMakesRun(const Coordinates& a, const Coordinates& b) const {
    KindGrid trial = *this;
    return trial.swapMakesRunInPlace(a.column, a.row, b.column, b.row);
}

bool KindGrid::runAcross(std::size_t i, std::ptrdiff_t step, int kind) const {
    const int* k = kinds_.data() + i;
    const bool before = k[-step] == kind;
    const bool after = k[step] == kind;
    return (before && (k[-2 * step] == kind || after)) || (after && k[2 * step] == kind);
}

bool KindGrid::runAlong(std::size_t i, std::ptrdiff_t step, int kind) const {
    const int* k = kinds_.data() + i;
    return k[step] == kind && k[2 * step] == kind;
}

bool KindGrid::pairMakesRun(std::size_t i, std::ptrdiff_t step, std::ptrdiff_t across) const {
    const std::size_t j = i + static_cast<std::size_t>(step);
    const int a = kinds_[i];
    const int b = kinds_[j];
    // Equal kinds leave the grid as it is, and it holds no run.
    if (a == b || a == EMPTY || b == EMPTY) {
        return false;
    }
    // After the exchange the first cell holds b and the second a. Along the pair's axis each
    // cell's line stops at its partner (a != b).
    return runAcross(i, across, b) || runAlong(i, -step, b) || runAcross(j, across, a) ||
           runAlong(j, step, a);
}

std::optional<KindGrid::Swap> KindGrid::findMove() const {
    if (hasRun()) {
        // A grid with a ready run (a refill on trial): any swap may keep or break it, so each
        // swap is judged by a whole search, as the rule states it.
        KindGrid work = *this;
        for (int c = 0; c < columns_; ++c) {
            for (int r = 0; r < rows_; ++r) {
                if (r + 1 < rows_ && work.swapMakesRunInPlace(c, r, c, r + 1)) {
                    return Swap{c, r, true};
                }
                if (c + 1 < columns_ && work.swapMakesRunInPlace(c, r, c + 1, r)) {
                    return Swap{c, r, false};
                }
            }
        }
        return std::nullopt;
    }
    // At rest any new run passes through one of the two exchanged cells, and the grid itself
    // is only read.
    const auto down = std::ptrdiff_t{1};
    const auto right = static_cast<std::ptrdiff_t>(stride_);
    for (int c = 0; c < columns_; ++c) {
        for (int r = 0; r < rows_; ++r) {
            const std::size_t i = index(c, r);
            if (r + 1 < rows_ && pairMakesRun(i, down, right)) {
                return Swap{c, r, true};
            }
            if (c + 1 < columns_ && pairMakesRun(i, right, down)) {
                return Swap{c, r, false};
            }
        }
    }
    return std::nullopt;
}

}  // namespace vellodrim
