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
    for (int c = 0; c < columns_; ++c) {
        for (int r = 0; r < rows_; ++r) {
            const int kind = at(c, r);
            if (kind == EMPTY) {
                continue;
            }
            if (r + 2 < rows_ && at(c, r + 1) == kind && at(c, r + 2) == kind) {
                return true;
            }
            if (c + 2 < columns_ && at(c + 1, r) == kind && at(c + 2, r) == kind) {
                return true;
            }
        }
    }
    return false;
}

bool KindGrid::lineThrough(int column, int row) const {
    const int kind = at(column, row);
    int count = 1;
    for (int c = column - 1; c >= 0 && at(c, row) == kind; --c) {
        ++count;
    }
    for (int c = column + 1; c < columns_ && at(c, row) == kind; ++c) {
        ++count;
    }
    if (count >= 3) {
        return true;
    }
    count = 1;
    for (int r = row - 1; r >= 0 && at(column, r) == kind; --r) {
        ++count;
    }
    for (int r = row + 1; r < rows_ && at(column, r) == kind; ++r) {
        ++count;
    }
    return count >= 3;
}

bool KindGrid::swapMakesRunInPlace(int ca, int ra, int cb, int rb) {
    int& a = kinds_[ca * rows_ + ra];
    int& b = kinds_[cb * rows_ + rb];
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

std::optional<KindGrid::Swap> KindGrid::findMove() const {
    KindGrid work = *this;
    if (hasRun()) {
        // A grid with a ready run (a refill on trial): any swap may keep or break it, so each
        // swap is judged by a whole search, as the rule states it.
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
    const auto tryPair = [&work](int ca, int ra, int cb, int rb) {
        int& a = work.kinds_[ca * work.rows_ + ra];
        int& b = work.kinds_[cb * work.rows_ + rb];
        // Equal kinds leave the grid as it is, and it holds no run.
        if (a == b || a == EMPTY || b == EMPTY) {
            return false;
        }
        std::swap(a, b);
        const bool run = work.lineThrough(ca, ra) || work.lineThrough(cb, rb);
        std::swap(a, b);
        return run;
    };
    for (int c = 0; c < columns_; ++c) {
        for (int r = 0; r < rows_; ++r) {
            if (r + 1 < rows_ && tryPair(c, r, c, r + 1)) {
                return Swap{c, r, true};
            }
            if (c + 1 < columns_ && tryPair(c, r, c + 1, r)) {
                return Swap{c, r, false};
            }
        }
    }
    return std::nullopt;
}

}  // namespace vellodrim
