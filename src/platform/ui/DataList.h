#pragma once

#include <functional>
#include <memory>

#include "platform/core/ObservableCollection.h"
#include "platform/ui/ItemRenderer.h"
#include "platform/ui/ListBase.h"

namespace platform::ui {

// A data list over an ArrayCollection<T> (see ListBase for renderers and selection). It
// follows every change of the collection: an added item gets a new renderer at its index, a
// removed one loses its renderer, a replaced or updated item is given to its renderer again,
// and a reset builds all renderers anew. The list holds the collection by shared pointer.
template <class T>
class DataList : public ListBase {
  public:
    using Renderer = ItemRenderer<T>;
    using Factory = std::function<std::shared_ptr<Renderer>()>;

    DataList() = default;

    // Replacing the factory builds all renderers anew.
    void setItemRenderer(Factory factory) {
        factory_ = std::move(factory);
        rebuild();
    }

    const std::shared_ptr<ArrayCollection<T>>& dataProvider() const { return data_; }
    void setDataProvider(std::shared_ptr<ArrayCollection<T>> data) {
        if (data == data_) {
            return;
        }
        data_ = std::move(data);
        dataConnection_.disconnect();
        if (data_) {
            dataConnection_ = data_->onChange([this](const CollectionChange& c) { changed(c); });
        }
        rebuild();
    }

    // The selected item, or null.
    const T* selectedItem() const {
        long i = selectedIndex();
        return data_ && i >= 0 && static_cast<std::size_t>(i) < data_->length() ? &(*data_)[i]
                                                                                : nullptr;
    }
    Renderer& renderer(std::size_t index) const {
        return static_cast<Renderer&>(rendererAt(index));
    }

  protected:
    std::shared_ptr<ItemRendererBase> createRendererFor(std::size_t index) override {
        auto r = factory_ ? factory_() : std::make_shared<Renderer>();
        r->setItemIndex(static_cast<long>(index));
        r->setData((*data_)[index]);
        return r;
    }
    void updateRenderer(ItemRendererBase& renderer, std::size_t index) override {
        static_cast<Renderer&>(renderer).setData((*data_)[index]);
    }
    std::size_t itemCount() const override { return data_ ? data_->length() : 0; }

  private:
    void changed(const CollectionChange& c) {
        switch (c.kind) {
            case CollectionChangeKind::Add:
                itemAdded(c.index);
                break;
            case CollectionChangeKind::Remove:
                itemRemoved(c.index);
                break;
            case CollectionChangeKind::Replace:
            case CollectionChangeKind::Update:
                itemReplaced(c.index);
                break;
            case CollectionChangeKind::Reset:
                rebuild();
                break;
        }
    }

    Factory factory_;
    std::shared_ptr<ArrayCollection<T>> data_;
    Connection dataConnection_;
};

}  // namespace platform::ui
