#pragma once

#include "platform/core/Event.h"

namespace vellodrim {

class IMainContainer;
class IEffectContainer;
class IEffectTextContainer;
class IEffectUnitContainer;
class ILevelBattle;
class LevelPlayingData;

// The battle screen as the board rules and the turn cycle see it: the board view, the effect
// layers, each other, and the screen as the source of their sound events.
class IGameArea {
  public:
    virtual ~IGameArea() = default;

    virtual IMainContainer& mainContainer() = 0;
    virtual IEffectContainer& effectContainer() = 0;
    virtual IEffectTextContainer& effectTextContainer() = 0;
    virtual IEffectUnitContainer& battleEffectPersonage() = 0;
    virtual IEffectUnitContainer& battleEffectMonster() = 0;
    virtual LevelPlayingData& levelPlayingData() = 0;
    virtual ILevelBattle& levelBattleData() = 0;
    // Dispatches the event from the screen, so it bubbles to the event map.
    virtual void dispatchBattleEvent(platform::Event& event) = 0;
};

}  // namespace vellodrim
