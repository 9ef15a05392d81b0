#pragma once

#include <memory>
#include <vector>

#include "model/entity/BitmapItem.h"
#include "model/entity/LibraryGame.h"

namespace vellodrim {

// All the built-in data, built once at start from the rows of MainLibraryData: six personage
// templates, 120 monsters, 50 item kinds with their actions, 120 levels in play order and nine
// level backgrounds. The named rows (monster1 .. monster120, itemType1 .. itemType50,
// background1 .. background9) are reached by their number.
class MainLibrary : public LibraryGame {
  public:
    static constexpr int LEVEL_COUNT = 120;
    static constexpr int MONSTER_COUNT = 120;
    static constexpr int ITEM_TYPE_COUNT = 50;
    static constexpr int BACKGROUND_COUNT = 9;

    // Throws std::logic_error naming the row when the data does not fit together.
    MainLibrary();

    // monster(1) is monster1; none outside 1 .. MONSTER_COUNT. Likewise for the others.
    std::shared_ptr<Monster> monster(int number) const;
    std::shared_ptr<ItemType> itemType(int number) const;
    std::shared_ptr<BitmapItem> background(int number) const;

    // Whether a saved personage's idPersonage names one of the templates.
    static bool isPersonageTemplateId(int idPersonage);

  private:
    std::vector<std::shared_ptr<Monster>> monsterRows_;
    std::vector<std::shared_ptr<ItemType>> itemTypeRows_;
    std::vector<std::shared_ptr<BitmapItem>> backgroundRows_;
};

}  // namespace vellodrim
