#pragma once

namespace platform::ui {

// Platform-neutral key codes. Printable keys use their lower-case ASCII code; the rest have
// codes of their own above the character range.
struct KeyCode {
    // Escape on the desktop, the Android back key and the mouse's back button.
    static constexpr int BACK = 0x10001;
    static constexpr int MENU = 0x10002;
    static constexpr int ENTER = 0x10003;
    static constexpr int LEFT = 0x10004;
    static constexpr int RIGHT = 0x10005;
    static constexpr int UP = 0x10006;
    static constexpr int DOWN = 0x10007;
    static constexpr int SPACE = ' ';
};

}  // namespace platform::ui
