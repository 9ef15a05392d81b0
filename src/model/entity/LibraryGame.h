#pragma once

#include <memory>
#include <stdexcept>

#include "helpers/CollectionHelpers.h"
#include "model/entity/ItemType.h"
#include "model/entity/LevelData.h"
#include "model/entity/rpg/Monster.h"
#include "model/entity/rpg/Personage.h"
#include "platform/core/Observable.h"

namespace vellodrim {

using LevelList = List<std::shared_ptr<LevelData>>;
using LevelCollection = Collection<std::shared_ptr<LevelData>>;
using MonsterList = List<std::shared_ptr<Monster>>;
using MonsterCollection = Collection<std::shared_ptr<Monster>>;
using PersonageList = List<std::shared_ptr<Personage>>;
using PersonageCollection = Collection<std::shared_ptr<Personage>>;

// The built-in data's four lists. All are none until written. Lists given are the storage of
// the collections read back.
class LibraryGame : public platform::Observable {
  public:
    LibraryGame() = default;

    // A collection is kept as it is; a list becomes a collection over it.
    const LevelCollection& levels() const { return levels_; }
    void setLevels(const LevelList& list) { levels_ = CollectionHelpers::toCollection(list); }
    void setLevels(const LevelCollection& c) { levels_ = CollectionHelpers::toCollection(c); }

    const ItemTypeCollection& items() const { return items_; }
    void setItems(const ItemTypeList& list) { items_ = CollectionHelpers::toArrayCollection(list); }

    // Observable; writing back the collection held changes nothing, a list always makes a new
    // collection and announces it. A typed list cannot hold another collection as its element,
    // so any other collection is refused (std::invalid_argument).
    const PersonageCollection& personageForCreateChoseType() const {
        return personageForCreateChoseType_();
    }
    void setPersonageForCreateChoseType(const PersonageList& list) {
        personageForCreateChoseType_ = CollectionHelpers::toArrayCollection(list);
    }
    void setPersonageForCreateChoseType(const PersonageCollection& c) {
        keepOrRefuse(personageForCreateChoseType_, c);
    }

    const MonsterCollection& monsters() const { return monsters_(); }
    void setMonsters(const MonsterList& list) {
        monsters_ = CollectionHelpers::toArrayCollection(list);
    }
    void setMonsters(const MonsterCollection& c) { keepOrRefuse(monsters_, c); }

    // The first level with that id, by a search in list order; none when there is none.
    std::shared_ptr<LevelData> findLevel(int levelId) const;

  private:
    template <class C>
    static void keepOrRefuse(const platform::Property<C>& held, const C& given) {
        if (given != held()) {
            throw std::invalid_argument("LibraryGame: write a plain list");
        }
    }

    LevelCollection levels_;
    ItemTypeCollection items_;
    platform::Property<PersonageCollection> personageForCreateChoseType_{
        this, "personageForCreateChoseType"};
    platform::Property<MonsterCollection> monsters_{this, "monsters"};
};

}  // namespace vellodrim
