#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/LevelPlayingData.h"
#include "model/entity/ItemType.h"
#include "model/entity/LevelData.h"
#include "platform/core/Random.h"

namespace vellodrim::testing {

std::shared_ptr<ItemType> makeKind(int id, int actionType, int value, int experience);
// A level of the given size whose kinds have the ids 1..n (letters A.. in board texts), each
// a damage action of value 1 and experience 1 unless the kinds are given.
std::shared_ptr<LevelData> makeLevel(int columns, int rows, int kindCount);
std::shared_ptr<LevelData> makeLevel(int columns, int rows,
                                     std::vector<std::shared_ptr<ItemType>> kinds);

// Sets every cell's kind from a board text (see BoardText.h); the letters name the level's
// kinds by id. The board must already be dealt at the text's size.
void setBoardFromText(LevelPlayingData& board, std::string_view text);
// The board as text, one line per row.
std::string boardToText(const LevelPlayingData& board);

// Gives back the values it was given, in a loop: a refill that draws what a test chose.
class ScriptedRandom : public platform::Random {
  public:
    explicit ScriptedRandom(std::vector<double> values) : values_(std::move(values)) {}
    double next() override { return values_[next_++ % values_.size()]; }

  private:
    std::vector<double> values_;
    std::size_t next_ = 0;
};

}  // namespace vellodrim::testing
