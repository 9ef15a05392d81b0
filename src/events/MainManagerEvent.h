#pragma once

#include <string>

#include "platform/core/Event.h"

namespace vellodrim {

// Navigation, saving and loading, and the application's trips to the background and back.
class MainManagerEvent : public platform::Event {
  public:
    static constexpr const char* START_NEW_GAME = "start_new_game";
    static constexpr const char* OPEN_START_PAGE = "open_start_page";
    static constexpr const char* GO_TO_PLAY_LEVEL = "go_to_play_level";
    static constexpr const char* GO_TO_LEVEL_MAP = "go_to_level_map";
    static constexpr const char* GO_TO_FINISH_LEVEL = "go_to_finish_level";
    static constexpr const char* OPEN_CHARACTER_PAGE = "open_character_page";
    static constexpr const char* ACTIVATE_MOBILE_APPLICATION = "activate_mobile_application";
    static constexpr const char* DEACTIVATE_MOBILE_APPLICATION = "deactivate_mobile_application";
    static constexpr const char* SAVE_PROGRESS = "save_progress";
    static constexpr const char* LOAD_PROGRESS = "load_progress";

    // level: the level to play with "go_to_play_level"; 0 means the open level.
    explicit MainManagerEvent(std::string type, int level = 0, bool bubbles = true,
                              bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable), level_(level) {}

    int level() const { return level_; }

  private:
    int level_;
};

}  // namespace vellodrim
