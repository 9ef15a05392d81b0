/*
 * Keeps one renderer child per data item, and the selection, in step with the data. A subclass
 * reports collection changes through the protected methods, which create, drop or update renderers
 * and, where positions shift, renumber them and correct selectedIndex. A change of selectedIndex,
 * by a tap or from code, runs syncSelection, which moves the selected mark by child position; the
 * order of child edits and selection writes therefore matters.
 */
#include "platform/ui/ListBase.h"

#include <algorithm>

#include "platform/ui/IndexChangeEvent.h"
#include "platform/ui/RendererEvent.h"
#include "platform/ui/TouchEvent.h"

namespace platform::ui {

ListBase::ListBase() {
    setClipContent(true);
    setCullsHiddenChildren(true);
    connections_ += selectedIndex.onChange([this](long o, long n) { syncSelection(o, n); });
    connections_ += addEventListener(TouchEvent::CLICK, [this](Event& e) {
        if (!selectable_) {
            return;
        }
        // A tap on the list's own background gives null here, since the target is then not inside
        // a child.
        auto* renderer = rendererOf(static_cast<Component*>(e.target()));
        if (!renderer) {
            return;
        }
        long old = selectedIndex();
        long index = renderer->itemIndex();
        if (index == old) {
            return;
        }
        // Set before the dispatch, so that listeners already read the new selectedIndex.
        selectedIndex = index;
        IndexChangeEvent change(old, index);
        dispatchEvent(change);
    });
}

ListBase::~ListBase() = default;

ItemRendererBase& ListBase::rendererAt(std::size_t index) const {
    return static_cast<ItemRendererBase&>(childAt(index));
}

ItemRendererBase* ListBase::rendererOf(Component* component) const {
    // Climbs to the direct child of the list, however deep the component sits in it; a component
    // outside the list ends at null.
    for (Component* c = component; c && c != this; c = c->parent()) {
        if (c->parent() == this) {
            return dynamic_cast<ItemRendererBase*>(c);
        }
    }
    return nullptr;
}

void ListBase::syncSelection(long oldIndex, long newIndex) {
    auto n = static_cast<long>(numChildren());
    // Skips -1 and indices that have no renderer.
    if (oldIndex >= 0 && oldIndex < n) {
        rendererAt(static_cast<std::size_t>(oldIndex)).setSelected(false);
    }
    if (newIndex >= 0 && newIndex < n) {
        rendererAt(static_cast<std::size_t>(newIndex)).setSelected(true);
    }
}

void ListBase::renumberFrom(std::size_t index) {
    for (std::size_t i = index; i < numChildren(); ++i) {
        rendererAt(i).setItemIndex(static_cast<long>(i));
    }
}

void ListBase::announce(const char* type, ItemRendererBase& renderer, long index) {
    if (hasEventListener(type)) {
        RendererEvent event(type, renderer, index);
        dispatchEvent(event);
    }
}

void ListBase::itemAdded(std::size_t index) {
    auto renderer = createRendererFor(index);
    addChildAt(renderer, index);
    // The renderers behind the new one have shifted by one, and the tap handler takes the
    // selection from itemIndex().
    renumberFrom(index);
    long sel = selectedIndex();
    if (sel >= static_cast<long>(index)) {
        // The selected item moved down by one; the selection follows it silently.
        selectedIndex = sel + 1;
    }
    announce(RendererEvent::RENDERER_ADD, *renderer, static_cast<long>(index));
}

void ListBase::itemRemoved(std::size_t index) {
    if (index >= numChildren()) {
        return;
    }
    long sel = selectedIndex();
    if (sel == static_cast<long>(index)) {
        // Cleared while the renderer is still child `index`; after the removal syncSelection would
        // unmark its successor instead.
        selectedIndex = -1;
    }
    // Holding the pointer keeps the renderer alive until it has been announced below.
    auto removed = std::static_pointer_cast<ItemRendererBase>(removeChildAt(index));
    renumberFrom(index);
    // Written after the removal, when the selected renderer already sits one place lower: with 4
    // selected and item 1 removed, it is now child 3.
    if (sel > static_cast<long>(index)) {
        selectedIndex = sel - 1;
    }
    announce(RendererEvent::RENDERER_REMOVE, *removed, static_cast<long>(index));
}

void ListBase::itemReplaced(std::size_t index) {
    if (index < numChildren()) {
        updateRenderer(rendererAt(index), index);
    }
}

void ListBase::rebuild() {
    selectedIndex = -1;
    // The copy keeps the old renderers alive after removeAllChildren(), so each can still be
    // announced with its former index.
    std::vector<std::shared_ptr<Component>> old = children();
    removeAllChildren();
    for (std::size_t i = 0; i < old.size(); ++i) {
        announce(RendererEvent::RENDERER_REMOVE, static_cast<ItemRendererBase&>(*old[i]),
                 static_cast<long>(i));
    }
    for (std::size_t i = 0; i < itemCount(); ++i) {
        auto renderer = createRendererFor(i);
        addChild(renderer);
        renderer->setItemIndex(static_cast<long>(i));
        announce(RendererEvent::RENDERER_ADD, *renderer, static_cast<long>(i));
    }
}

void ListBase::ensureIndexIsVisible(long index) {
    if (index < 0 || static_cast<std::size_t>(index) >= numChildren()) {
        return;
    }
    // Pending layout has to run first, or the positions read below could be out of date.
    validate();
    const Component& r = childAt(static_cast<std::size_t>(index));
    float top = r.y();
    float bottom = r.y() + r.height();
    float sy = verticalScrollPosition();
    if (top < sy) {
        verticalScrollPosition = top;
    } else if (bottom > sy + height()) {
        verticalScrollPosition = std::min(bottom - height(), maxVerticalScrollPosition());
    }
    float left = r.x();
    float right = r.x() + r.width();
    float sx = horizontalScrollPosition();
    if (left < sx) {
        horizontalScrollPosition = left;
    } else if (right > sx + width()) {
        horizontalScrollPosition = std::min(right - width(), maxHorizontalScrollPosition());
    }
}

}  // namespace platform::ui
