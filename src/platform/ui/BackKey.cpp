/*
 * Turns a BACK key press on a pop-up into a call of its close function; the listener lasts as long
 * as the returned connection.
 */
#include "platform/ui/BackKey.h"

#include "platform/ui/KeyCode.h"
#include "platform/ui/KeyboardEvent.h"

namespace platform::ui {

Connection closeOnBack(EventDispatcher& popUp, std::function<void()> close) {
    return popUp.addEventListener(KeyboardEvent::KEY_DOWN, [close = std::move(close)](Event& e) {
        auto* key = dynamic_cast<KeyboardEvent*>(&e);
        if (key && key->keyCode() == KeyCode::BACK) {
            key->markHandled();
            close();
        }
    });
}

}  // namespace platform::ui
