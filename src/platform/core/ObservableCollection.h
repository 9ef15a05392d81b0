/*
 * Wraps a shared vector so that edits made through the collection are followed by a
 * CollectionChange sent to its listeners. Each edit finishes before the signal goes out, so a
 * listener reads the new contents. Edits made directly on the shared vector send nothing;
 * itemUpdated and refresh let the caller announce them.
 */
#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/core/Signal.h"

namespace platform {

// Reset is sent with index 0 and concerns the whole list; the other kinds concern the item at the
// index.
enum class CollectionChangeKind { Add, Remove, Replace, Reset, Update };

struct CollectionChange {
    CollectionChangeKind kind;
    std::size_t index = 0;  // first index concerned (Add, Remove, Replace, Update)
};

// An observable list over a vector that may be shared with other collections or owners: two
// collections made over one source see each other's changes in the data, though each announces
// only the changes made through itself.
template <class T>
class ArrayCollection {
  public:
    using Source = std::shared_ptr<std::vector<T>>;

    ArrayCollection() : source_(std::make_shared<std::vector<T>>()) {}
    // A null source is replaced by a new empty vector, here and in setSource, so the other methods
    // use source_ without a check.
    explicit ArrayCollection(Source source)
        : source_(source ? std::move(source) : std::make_shared<std::vector<T>>()) {}
    explicit ArrayCollection(std::vector<T> items)
        : source_(std::make_shared<std::vector<T>>(std::move(items))) {}
    ArrayCollection(const ArrayCollection&) = delete;
    ArrayCollection& operator=(const ArrayCollection&) = delete;

    const Source& source() const { return source_; }
    void setSource(Source source) {
        source_ = source ? std::move(source) : std::make_shared<std::vector<T>>();
        changed_.emit({CollectionChangeKind::Reset, 0});
    }

    std::size_t length() const { return source_->size(); }
    bool empty() const { return source_->empty(); }
    const T& getItemAt(std::size_t index) const { return source_->at(index); }
    // Checked like getItemAt: a bad index throws std::out_of_range, unlike the vector's own
    // operator[].
    const T& operator[](std::size_t index) const { return source_->at(index); }
    // Index of the first equal item, or -1.
    long getItemIndex(const T& item) const {
        for (std::size_t i = 0; i < source_->size(); ++i) {
            if ((*source_)[i] == item) {
                return static_cast<long>(i);
            }
        }
        return -1;
    }

    void addItem(T item) { addItemAt(std::move(item), source_->size()); }
    void addItemAt(T item, std::size_t index) {
        // An index equal to the length appends, which is how addItem uses it: with three items, 3
        // is accepted and 4 throws.
        if (index > source_->size()) {
            throw std::out_of_range("ArrayCollection::addItemAt: index out of range");
        }
        source_->insert(source_->begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
        changed_.emit({CollectionChangeKind::Add, index});
    }
    T removeItemAt(std::size_t index) {
        // A bad index throws here, before anything changes. The item is moved out first because
        // erase destroys its slot; listeners get the index it had, where the following item now
        // stands.
        T item = std::move(source_->at(index));
        source_->erase(source_->begin() + static_cast<std::ptrdiff_t>(index));
        changed_.emit({CollectionChangeKind::Remove, index});
        return item;
    }
    void setItemAt(T item, std::size_t index) {
        source_->at(index) = std::move(item);
        changed_.emit({CollectionChangeKind::Replace, index});
    }
    void removeAll() {
        source_->clear();
        changed_.emit({CollectionChangeKind::Reset, 0});
    }
    // Announces that an item's own fields changed.
    void itemUpdated(std::size_t index) { changed_.emit({CollectionChangeKind::Update, index}); }
    void refresh() { changed_.emit({CollectionChangeKind::Reset, 0}); }

    auto begin() const { return source_->cbegin(); }
    auto end() const { return source_->cend(); }

    [[nodiscard]] Connection onChange(std::function<void(const CollectionChange&)> fn) {
        return changed_.connect(std::move(fn));
    }

  private:
    Source source_;
    Signal<const CollectionChange&> changed_;
};

}  // namespace platform
