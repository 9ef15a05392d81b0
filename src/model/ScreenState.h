#pragma once

namespace vellodrim {

// The names of the application's screen states: the managers write one into the model's
// baseApplicationCurrentState and the application view shows its screen. MobileGame names them
// too, for whoever knows the application.
struct ScreenState {
    static constexpr const char* STATE_START_GAME = "startGame";
    static constexpr const char* STATE_CREATE_PERSONAGE = "createPersonage";
    static constexpr const char* STATE_LEVEL_MAP = "levelMap";
    static constexpr const char* STATE_LEVEL_PLAY = "levelPlay";
    static constexpr const char* STATE_FINISH_LEVEL = "finishLevel";
    static constexpr const char* STATE_CHARACTER = "character";
};

}  // namespace vellodrim
