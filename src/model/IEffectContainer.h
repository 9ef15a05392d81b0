#pragma once

#include "model/BoardGeometry.h"

namespace vellodrim {

// The star bursts the battle's rules start on the particle layer over the board.
class IEffectContainer {
  public:
    virtual ~IEffectContainer() = default;
    // Red stars at the point, with their sound: a refused swap.
    virtual void errorClick(BoardPoint point) = 0;
    // Stars along the rectangle's outline: green for the player's run, the negative star
    // for the monster's.
    virtual void openRectArea(BoardRect rect, bool monster) = 0;
};

}  // namespace vellodrim
