/*
 * Duplicates a monster through Unit's copyObject, leaving the copy's bonus armour at its default
 * 0.
 */
#include "model/entity/rpg/Monster.h"

namespace vellodrim {

std::shared_ptr<Monster> Monster::clone() const {
    auto copy = std::make_shared<Monster>();
    copyObject(*copy, *this);
    return copy;
}

}  // namespace vellodrim
