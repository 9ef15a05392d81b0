/*
 * Sorts SDL events into calls on the stage and an Outcome for the caller. Pointer and finger
 * positions pass through letterbox_ first, so it must match the current window; RESIZED tells the
 * caller that it no longer does. Key events are checked for the fullscreen toggle, then mapped by
 * keyCode() and sent through key(), which the mouse's back button also uses. Things the stage
 * cannot do itself, such as quitting or drawing again, are only reported.
 */
#include "platform/sdl/InputTranslator.h"

#include <SDL.h>

#include "platform/ui/KeyCode.h"
#include "platform/ui/Stage.h"

namespace platform::sdl {

// The named keys are matched first, because Escape and Enter lie below the printable range and the
// arrows far above it. Anything matched by neither step gives 0, which key() drops.
int InputTranslator::keyCode(std::int32_t sdlKey) {
    switch (sdlKey) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return ui::KeyCode::BACK;
        case SDLK_MENU:
        case SDLK_APPLICATION:
            return ui::KeyCode::MENU;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return ui::KeyCode::ENTER;
        case SDLK_LEFT:
            return ui::KeyCode::LEFT;
        case SDLK_RIGHT:
            return ui::KeyCode::RIGHT;
        case SDLK_UP:
            return ui::KeyCode::UP;
        case SDLK_DOWN:
            return ui::KeyCode::DOWN;
        default:
            break;
    }
    // SDL's codes of printable keys are their (lower-case) characters already.
    if (sdlKey >= ' ' && sdlKey < 127) {
        return sdlKey;
    }
    return 0;
}

bool InputTranslator::isFullscreenToggle(std::int32_t sdlKey, std::uint16_t modifiers) {
    const bool enter = sdlKey == SDLK_RETURN || sdlKey == SDLK_KP_ENTER;
    // KMOD_ALT has the bits of both Alt keys, so a non-zero result means at least one is held. F11
    // counts whatever modifiers are down.
    return sdlKey == SDLK_F11 || (enter && (modifiers & KMOD_ALT) != 0);
}

InputTranslator::Outcome InputTranslator::key(int code, bool down) {
    if (code == 0) {
        return Outcome::NONE;
    }
    const bool handled = down ? stage_.keyDown(code) : stage_.keyUp(code);
    // Only a press can report BACK as unhandled; a release goes to the stage but its answer is not
    // used, so one push of the key gives at most one BACK_UNHANDLED.
    return down && code == ui::KeyCode::BACK && !handled ? Outcome::BACK_UNHANDLED : Outcome::NONE;
}

InputTranslator::Outcome InputTranslator::translate(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            return Outcome::QUIT;
        case SDL_APP_WILLENTERBACKGROUND:
            stage_.deactivate();
            return Outcome::NONE;
        case SDL_APP_DIDENTERFOREGROUND:
            stage_.activate();
            return Outcome::NONE;
        case SDL_RENDER_TARGETS_RESET:
            return Outcome::REDRAW;
        case SDL_RENDER_DEVICE_RESET:
            return Outcome::TEXTURES_LOST;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    stage_.deactivate();
                    return Outcome::NONE;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    stage_.activate();
                    // Besides waking the stage, these ask for a new picture, as the window may
                    // have lost its old one while it was out of sight.
                    return Outcome::REDRAW;
                case SDL_WINDOWEVENT_LEAVE:
                    // Touch 0 is the mouse, the only pointer that can leave the window this way;
                    // fingers are not affected.
                    stage_.touchRollOut(0);
                    return Outcome::NONE;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    return Outcome::RESIZED;
                case SDL_WINDOWEVENT_EXPOSED:
                    return Outcome::REDRAW;
                default:
                    return Outcome::NONE;
            }
        case SDL_MOUSEMOTION: {
            // SDL also reports a finger as a mouse with this id. Taking both would deliver one
            // finger as two touches, its own and touch 0.
            if (e.motion.which == SDL_TOUCH_MOUSEID) {
                return Outcome::NONE;
            }
            const auto p = letterbox_.windowToDesign(e.motion.x, e.motion.y);
            stage_.touchMove(0, static_cast<float>(p.x), static_cast<float>(p.y));
            return Outcome::NONE;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) {
                return Outcome::NONE;
            }
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            // The back button is tested before the left-button filter, which would otherwise drop
            // it. It takes the same path as the BACK key, including the unhandled outcome.
            if (e.button.button == SDL_BUTTON_X1) {
                return key(ui::KeyCode::BACK, down);
            }
            if (e.button.button != SDL_BUTTON_LEFT) {
                return Outcome::NONE;
            }
            const auto p = letterbox_.windowToDesign(e.button.x, e.button.y);
            if (down) {
                stage_.touchBegin(0, static_cast<float>(p.x), static_cast<float>(p.y));
            } else {
                stage_.touchEnd(0, static_cast<float>(p.x), static_cast<float>(p.y));
            }
            return Outcome::NONE;
        }
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) {
                return Outcome::NONE;
            }
            // SDL counts a turn away from the user as up, back towards the content's start. The
            // amounts already follow the system's choice of natural scrolling, so they are
            // taken as they come.
            const auto p = letterbox_.windowToDesign(e.wheel.mouseX, e.wheel.mouseY);
            // Only the vertical amount changes sign: a notch away from the user is 1 in SDL and
            // reaches the stage as -1, towards the content's start. The precise amounts keep a
            // trackpad's fractions, such as 0.25.
            stage_.wheel(static_cast<float>(p.x), static_cast<float>(p.y), e.wheel.preciseX,
                         -e.wheel.preciseY);
            return Outcome::NONE;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger positions come as fractions of the window from 0 to 1, not as window points
            // like the mouse's, so they need the other conversion.
            const auto p = letterbox_.normalizedToDesign(e.tfinger.x, e.tfinger.y);
            const int id = static_cast<int>(e.tfinger.fingerId);
            const float x = static_cast<float>(p.x);
            const float y = static_cast<float>(p.y);
            if (e.type == SDL_FINGERDOWN) {
                stage_.touchBegin(id, x, y);
            } else if (e.type == SDL_FINGERMOTION) {
                stage_.touchMove(id, x, y);
            } else {
                stage_.touchEnd(id, x, y);
            }
            return Outcome::NONE;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Repeats are dropped before the toggle is tested, so holding F11 does not flip the
            // window back and forth either.
            if (e.key.repeat) {
                return Outcome::NONE;  // holding BACK must not leave screen after screen
            }
            // This comes before keyCode(), or Alt+Enter would reach the stage as ENTER. The
            // release is swallowed as well, and only the press toggles.
            if (isFullscreenToggle(e.key.keysym.sym, e.key.keysym.mod)) {
                return e.type == SDL_KEYDOWN ? Outcome::TOGGLE_FULLSCREEN : Outcome::NONE;
            }
            return key(keyCode(e.key.keysym.sym), e.type == SDL_KEYDOWN);
        default:
            return Outcome::NONE;
    }
}

}  // namespace platform::sdl
