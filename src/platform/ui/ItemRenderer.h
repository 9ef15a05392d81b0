#pragma once

#include "platform/ui/ItemRendererBase.h"

namespace platform::ui {

// An item renderer showing one item of type T. The list gives it the item through setData, at
// creation and whenever the item at its index is replaced or updated; a renderer that keeps a
// typed view of its data overrides setData and calls this one first.
template <class T>
class ItemRenderer : public ItemRendererBase {
  public:
    const T& data() const { return data_; }
    virtual void setData(const T& data) {
        data_ = data;
        invalidate();
    }

  private:
    T data_{};
};

}  // namespace platform::ui
