#pragma once

#include <memory>

#include "model/entity/rpg/Unit.h"

namespace vellodrim {

// The opponent of a level; each battle fights a clone of it.
class Monster : public Unit {
  public:
    std::shared_ptr<Monster> clone() const;
};

}  // namespace vellodrim
