#pragma once

#include <memory>

namespace vellodrim {

class BurnLineProcessData;

// What the board rules hand each burned run to: the battle shows it, fades it, applies it and,
// after its wait, calls the record's completeFunction with the record (never from inside
// this call).
class ILevelBattle {
  public:
    virtual ~ILevelBattle() = default;
    virtual void burnItems(const std::shared_ptr<BurnLineProcessData>& record) = 0;
};

}  // namespace vellodrim
