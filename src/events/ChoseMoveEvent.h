#pragma once

#include "model/entity/MoveItem.h"
#include "platform/core/Event.h"

namespace vellodrim {

// The swap the player has picked on the board view.
class ChoseMoveEvent : public platform::Event {
  public:
    static constexpr const char* CHOSE_MOVE_EVENT = "choseMoveEvent";

    explicit ChoseMoveEvent(MoveItem moveItem, bool bubbles = true, bool cancelable = false)
        : platform::Event(CHOSE_MOVE_EVENT, bubbles, cancelable), moveItem(std::move(moveItem)) {}

    MoveItem moveItem;
};

}  // namespace vellodrim
