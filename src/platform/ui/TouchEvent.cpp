/*
 * Leaves the conversion from stage to component space to the component itself.
 */
#include "platform/ui/TouchEvent.h"

#include "platform/ui/Component.h"

namespace platform::ui {

Point TouchEvent::localPoint(const Component& component) const {
    return component.globalToLocal(stage_);
}

}  // namespace platform::ui
