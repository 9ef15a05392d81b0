#pragma once

#include <memory>

#include "platform/core/Observable.h"
#include "platform/ui/Group.h"
#include "platform/ui/ItemRendererBase.h"

namespace platform::ui {

// The part of a data list that does not depend on the item type: one renderer per item, the
// renderer of item i being child i, laid out by the list's layout and clipped to its bounds
// (renderers scrolled wholly out of sight are not drawn); and single selection.
//
// Each renderer made or dropped is announced by a RendererEvent on the list.
//
// Selection: selectedIndex (-1 for none). A tap on an unselected renderer selects it and
// dispatches an IndexChangeEvent "change"; a tap on the selected one sends nothing, and
// neither does setting selectedIndex from code. Removing items before the selection keeps the
// same item selected; removing the selected item or resetting the list clears the selection.
class ListBase : public Group {
  public:
    ListBase();
    ~ListBase() override;

    platform::Property<long> selectedIndex{this, "selectedIndex", -1};
    // A list that only shows (the battle board) turns selection by tapping off.
    bool selectable() const { return selectable_; }
    void setSelectable(bool selectable) { selectable_ = selectable; }

    std::size_t numRenderers() const { return numChildren(); }
    ItemRendererBase& rendererAt(std::size_t index) const;
    // The renderer holding a component, or null.
    ItemRendererBase* rendererOf(Component* component) const;

    // Scrolls just far enough that the renderer of the item is fully visible.
    void ensureIndexIsVisible(long index);

  protected:
    // The item type's side: make a renderer for item i and give it its data.
    virtual std::shared_ptr<ItemRendererBase> createRendererFor(std::size_t index) = 0;
    virtual void updateRenderer(ItemRendererBase& renderer, std::size_t index) = 0;
    virtual std::size_t itemCount() const = 0;

    // Collection notifications from the subclass.
    void itemAdded(std::size_t index);
    void itemRemoved(std::size_t index);
    void itemReplaced(std::size_t index);
    void rebuild();

  private:
    void announce(const char* type, ItemRendererBase& renderer, long index);
    void renumberFrom(std::size_t index);
    void syncSelection(long oldIndex, long newIndex);

    bool selectable_ = true;
    platform::ConnectionSet connections_;
};

}  // namespace platform::ui
