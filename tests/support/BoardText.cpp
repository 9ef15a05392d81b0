/*
 * Parses the letter notation for boards: text is split into equal rows, then each letter is mapped
 * to a kind id, with bad input throwing std::invalid_argument.
 */
#include "BoardText.h"

#include <stdexcept>

namespace vellodrim::testing {

std::vector<std::string> boardRows(std::string_view text) {
    std::vector<std::string> rows;
    std::string row;
    auto flush = [&] {
        if (!row.empty()) {
            rows.push_back(row);
        }
        row.clear();
    };
    for (char ch : text) {
        if (ch == '\n') {
            // Blanks are dropped anywhere, not just in front, so "A B" reads as "AB".
            flush();
        } else if (ch != ' ' && ch != '\t') {
            row.push_back(ch);
        }
    }
    // The last row may have no newline after it, so it is stored here.
    flush();
    for (const auto& r : rows) {
        if (r.size() != rows.front().size()) {
            throw std::invalid_argument("board text: rows of different lengths");
        }
    }
    return rows;
}

int kindOfLetter(char letter) {
    if (letter == '.') {
        return KindGrid::EMPTY;
    }
    if (letter < 'A' || letter > 'Z') {
        throw std::invalid_argument(std::string("board text: unknown cell '") + letter + "'");
    }
    // 'C' gives 2 + 1 = 3.
    return letter - 'A' + 1;
}

KindGrid kindGridFromText(std::string_view text) {
    const auto rows = boardRows(text);
    // Text without cells gives a 0 by 0 grid, and front() is not called on an empty list.
    KindGrid grid(rows.empty() ? 0 : static_cast<int>(rows.front().size()),
                  static_cast<int>(rows.size()));
    for (int r = 0; r < grid.rows(); ++r) {
        for (int c = 0; c < grid.columns(); ++c) {
            grid.set(c, r, kindOfLetter(rows[r][c]));
        }
    }
    return grid;
}

}  // namespace vellodrim::testing
