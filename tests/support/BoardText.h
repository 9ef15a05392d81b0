#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/KindGrid.h"

namespace vellodrim::testing {

// A board written as text, one line per row from the top: 'A' is kind id 1, 'B' 2 and so on,
// '.' an empty cell. Blank lines and leading spaces are ignored.
std::vector<std::string> boardRows(std::string_view text);
KindGrid kindGridFromText(std::string_view text);
// The kind id a letter stands for, or KindGrid::EMPTY for '.'.
int kindOfLetter(char letter);

}  // namespace vellodrim::testing
