#pragma once

#include "platform/ui/Group.h"

namespace platform::ui {

// What a data list needs of its item renderers, whatever their data type: the index of the
// item shown and whether it is the selected one. See ItemRenderer<T> for the data.
class ItemRendererBase : public Group {
  public:
    long itemIndex() const { return itemIndex_; }
    bool selected() const { return selected_; }

    // Called by the list.
    void setItemIndex(long index);
    void setSelected(bool selected);

  protected:
    ItemRendererBase() = default;
    // Hooks for the look; called after the value changed.
    virtual void itemIndexChanged() {}
    virtual void selectedChanged() {}

  private:
    long itemIndex_ = -1;
    bool selected_ = false;
};

}  // namespace platform::ui
