#pragma once

#include <array>
#include <vector>

namespace vellodrim {

// The rows from which MainLibrary builds the built-in data (see MainLibraryData.cpp).
class MainLibraryData {
  public:
    struct PersonageRow {
        int idPersonage;
        const char* battleType;
        const char* portrait;  // asset id
        int maxHealth;
        int damage;
        int armor;
        int intelligence;
    };
    struct ItemRow {
        int itemId;
        const char* picture;  // asset id
        int actionType;
        int value;       // per burned tile
        int experience;  // per burned tile
    };
    struct MonsterRow {
        int number;    // monster1 .. monster120
        int portrait;  // images/monsters/monster_01 .. _30
        int maxHealth;
        int damage;
        int armor;
        int intelligence;
        int level;
    };
    struct LevelRow {
        int levelId;
        int monster;                   // monster number
        int background;                // background1 .. background9
        std::array<int, 6> itemTypes;  // item kind ids; 0 marks an unused place
    };

    static const std::vector<PersonageRow>& personages();
    static const std::vector<ItemRow>& items();
    static const std::vector<MonsterRow>& monsters();
    static const std::vector<LevelRow>& levels();
};

}  // namespace vellodrim
