#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/core/ObservableCollection.h"

namespace vellodrim {

template <class T>
using List = std::shared_ptr<std::vector<T>>;
template <class T>
using Collection = std::shared_ptr<platform::ArrayCollection<T>>;

// Turns what a data holder is given (nothing, a plain list, a collection or one value) into an
// observable collection. A list handed over becomes the collection's storage, never a copy, so
// changes made through the collection reach the list.
class CollectionHelpers {
  public:
    // A collection passes through as it is; nothing gives an empty collection; a list becomes the
    // storage of a new collection; any other value becomes the one element of a new collection.
    template <class T>
    static Collection<T> toCollection(const Collection<T>& collection) {
        return collection ? collection : std::make_shared<platform::ArrayCollection<T>>();
    }
    template <class T>
    static Collection<T> toCollection(const List<T>& list) {
        return overList(list);
    }
    template <class T>
    static Collection<T> toCollection(std::nullptr_t) {
        return std::make_shared<platform::ArrayCollection<T>>();
    }
    template <class T>
    static Collection<T> toCollection(T value) {
        return single(std::move(value));
    }

    // Always a new collection: nothing gives an empty one, a list becomes its storage, and any
    // other value, a collection included, becomes its one element.
    template <class T>
    static Collection<T> toArrayCollection(const List<T>& list) {
        return overList(list);
    }
    template <class T>
    static Collection<T> toArrayCollection(std::nullptr_t) {
        return std::make_shared<platform::ArrayCollection<T>>();
    }
    template <class T>
    static Collection<T> toArrayCollection(T value) {
        return single(std::move(value));
    }

  private:
    template <class T>
    static Collection<T> overList(const List<T>& list) {
        return std::make_shared<platform::ArrayCollection<T>>(
            list ? list : std::make_shared<std::vector<T>>());
    }
    template <class T>
    static Collection<T> single(T value) {
        auto list = std::make_shared<std::vector<T>>();
        list->push_back(std::move(value));
        return std::make_shared<platform::ArrayCollection<T>>(list);
    }
};

}  // namespace vellodrim
