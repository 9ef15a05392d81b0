#pragma once

#include <cstdint>

#include "platform/sdl/Letterbox.h"

union SDL_Event;

namespace platform::ui {
class Stage;
}

namespace platform::sdl {

// Turns SDL's events into the stage's platform-neutral input:
// - the mouse's left button is touch 0 (a move without the button is a hover); SDL fingers are
//   touches with their own ids; the mouse events SDL makes up from fingers are dropped;
// - positions go from window points through the letterbox into design space;
// - the pointer leaving the window rolls touch 0 out;
// - the mouse wheel turns at the pointer's position, in notches (fractions from a trackpad),
//   a turn away from the user moving the content back towards its start;
// - keys get platform-neutral codes; Escape, the Android back key and the mouse's back button
//   are BACK;
// - F11 and Alt+Enter toggle the window's fullscreen (the desktop's convention; a phone's game
//   fills its screen anyway) and reach no listener;
// - the window minimised or hidden (or the phone's app going to the background) deactivates
//   the stage, restored or shown activates it; losing the focus changes nothing.
class InputTranslator {
  public:
    enum class Outcome {
        NONE,
        QUIT,            // the window's close button (or the system) ends the application
        BACK_UNHANDLED,  // BACK reached no listener that handled it: the platform's default
        RESIZED,         // the drawable changed size: a new letterbox is needed
        REDRAW,          // the window's picture was lost
        TEXTURES_LOST,   // the renderer lost its textures
        // F11 or Alt+Enter: the window goes to or leaves fullscreen.
        TOGGLE_FULLSCREEN,
    };

    explicit InputTranslator(ui::Stage& stage) : stage_(stage) {}

    void setLetterbox(const Letterbox& letterbox) { letterbox_ = letterbox; }
    const Letterbox& letterbox() const { return letterbox_; }

    Outcome translate(const SDL_Event& event);

    // The platform-neutral code of an SDL key, or 0 for keys the game has no code for.
    static int keyCode(std::int32_t sdlKey);
    // F11, or Enter with either Alt key held.
    static bool isFullscreenToggle(std::int32_t sdlKey, std::uint16_t modifiers);

  private:
    Outcome key(int code, bool down);

    ui::Stage& stage_;
    Letterbox letterbox_;
};

}  // namespace platform::sdl
