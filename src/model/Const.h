#pragma once

namespace vellodrim {

// Game-wide constants.
struct Const {
    static constexpr int FPS = 31;
    // Seconds of idleness before the battle shows a hint.
    static constexpr int RESPAWN_TIME = 5;
    static constexpr int ITEM_WIDTH = 80;
    static constexpr int ITEM_HEIGHT = 80;
    // Pointer travel in pixels beyond which a touch on the board is a swipe.
    static constexpr int SWIPE_DELTA = 15;
    // Emission times of the star emitters, in ticks of the battle's 100 ms timer.
    static constexpr int REVEAL_EMITTER_FRAME_DURATION = 4;
    static constexpr int OPEN_RECT_AREA_EMITTER_FRAME_DURATION = 8;
    static constexpr int COMBO_RECT_AREA_EMITTER_FRAME_DURATION = 12;
    static constexpr int ERROR_CLICK_EMITTER_FRAME_DURATION = 4;
    // Milliseconds between showing the monster's chosen swap and making it.
    static constexpr double MONSTER_MAKE_MOVE_DELAY = 1000;
};

}  // namespace vellodrim
