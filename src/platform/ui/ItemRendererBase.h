#pragma once

#include <string>

#include "platform/core/Signal.h"
#include "platform/ui/Group.h"

namespace platform::ui {

// What a data list needs of its item renderers, whatever their data type: the index of the
// item shown, whether it is the selected one, and whether a touch or the mouse is over it.
// A renderer takes the touches on its whole box (its parts take none), so a tap anywhere on it
// is a tap on the renderer. See ItemRenderer<T> for the data.
class ItemRendererBase : public Group {
  public:
    long itemIndex() const { return itemIndex_; }
    bool selected() const { return selected_; }
    bool hovered() const { return hovered_; }
    // "selected", else "hovered", else "normal": the usual names of a renderer's view states.
    std::string rendererState() const;

    // Called by the list.
    void setItemIndex(long index);
    void setSelected(bool selected);

  protected:
    ItemRendererBase();
    // Hooks for the look; called after the value changed.
    virtual void itemIndexChanged() {}
    virtual void rendererStateChanged() {}

  private:
    void setHovered(bool hovered);

    long itemIndex_ = -1;
    bool selected_ = false;
    bool hovered_ = false;
    ConnectionSet connections_;
};

}  // namespace platform::ui
