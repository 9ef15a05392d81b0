#pragma once

#include <string>

#include "platform/core/Event.h"

namespace vellodrim {

// What the board rules tell the battle screen: a run has burned, or a whole move is over.
// The run's experience comes before the move's among the constructor's arguments.
class LevelPlayingEvent : public platform::Event {
  public:
    static constexpr const char* LEVEL_PLAYING_BURN_LINE = "levelPlayingBurnLine";
    static constexpr const char* LEVEL_PLAYING_CANCEL_MOVIE = "levelPlayingCancelMovie";

    explicit LevelPlayingEvent(std::string type, int burnLineCount = -1, int experience = 0,
                               int experienceInCombo = 0, bool bubbles = true,
                               bool cancelable = false)
        : platform::Event(std::move(type), bubbles, cancelable),
          burnLineCount(burnLineCount),
          experienceInCombo(experienceInCombo),
          experience(experience) {}

    int burnLineCount;
    int experienceInCombo;
    int experience;
};

}  // namespace vellodrim
