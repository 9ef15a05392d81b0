/*
 * Builds small levels and converts boards to and from text, so battle tests can state a position
 * as letters. The letters are parsed by BoardText and then matched by id against the level's own
 * kinds. Reading and writing share one row-major cell order.
 */
#include "BattleFixtures.h"

#include <stdexcept>

#include "BoardText.h"
#include "model/entity/rpg/Action.h"

namespace vellodrim::testing {

std::shared_ptr<ItemType> makeKind(int id, int actionType, int value, int experience) {
    auto kind = std::make_shared<ItemType>();
    kind->itemId = id;
    kind->action = std::make_shared<Action>(actionType, value, experience);
    return kind;
}

std::shared_ptr<LevelData> makeLevel(int columns, int rows, int kindCount) {
    std::vector<std::shared_ptr<ItemType>> kinds;
    // Ids start at 1 because the letter 'A' stands for id 1.
    for (int id = 1; id <= kindCount; ++id) {
        kinds.push_back(makeKind(id, Action::ACTION_ATTACK_DAMAGE, 1, 1));
    }
    return makeLevel(columns, rows, std::move(kinds));
}

std::shared_ptr<LevelData> makeLevel(int columns, int rows,
                                     std::vector<std::shared_ptr<ItemType>> kinds) {
    auto level = std::make_shared<LevelData>();
    level->columnCount = columns;
    level->rowsCount = rows;
    level->setItemTypes(std::make_shared<std::vector<std::shared_ptr<ItemType>>>(std::move(kinds)));
    return level;
}

void setBoardFromText(LevelPlayingData& board, std::string_view text) {
    const auto rows = boardRows(text);
    const int columns = board.levelData()->columnCount();
    // The row count is compared first, so empty text for a board with rows throws before
    // rows.front() is reached. Checking the first row's width is enough, since boardRows rejects
    // uneven rows.
    if (static_cast<int>(rows.size()) != board.levelData()->rowsCount() ||
        static_cast<int>(rows.front().size()) != columns) {
        throw std::invalid_argument("setBoardFromText: the text is not the board's size");
    }
    const auto& kinds = *board.levelData()->itemTypes();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < columns; ++c) {
            const int id = kindOfLetter(rows[r][c]);
            std::shared_ptr<ItemType> kind;
            for (const auto& k : kinds) {
                if (k->itemId() == id) {
                    kind = k;
                }
            }
            // A null kind is right for '.', which empties the cell. For a letter it means the
            // level lacks that id; cells before it have already been set when this throws.
            if (!kind && id != KindGrid::EMPTY) {
                throw std::invalid_argument("setBoardFromText: the level has no kind " +
                                            std::string(1, rows[r][c]));
            }
            // Cells are stored row by row: with 4 columns, row 1 column 2 is item 6.
            board.items[r * columns + c]->setItemType(kind);
        }
    }
}

std::string boardToText(const LevelPlayingData& board) {
    const int columns = board.levelData()->columnCount();
    std::string out;
    for (std::size_t i = 0; i < board.items.length(); ++i) {
        const auto& kind = board.items[i]->itemType();
        out += kind ? static_cast<char>('A' + kind->itemId() - 1) : '.';
        // With 3 columns a newline follows items 2, 5 and so on, so the last row ends with one
        // too.
        if (static_cast<int>(i % columns) == columns - 1) {
            out += '\n';
        }
    }
    return out;
}

}  // namespace vellodrim::testing
