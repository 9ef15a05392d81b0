#include "platform/ui/ItemRendererBase.h"

namespace platform::ui {

void ItemRendererBase::setItemIndex(long index) {
    if (index != itemIndex_) {
        itemIndex_ = index;
        itemIndexChanged();
    }
}

void ItemRendererBase::setSelected(bool selected) {
    if (selected != selected_) {
        selected_ = selected;
        selectedChanged();
        invalidate();
    }
}

}  // namespace platform::ui
