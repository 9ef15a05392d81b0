#pragma once

#include <cstdint>

namespace platform::ui {

// An RGBA colour; the game writes colours as #RRGGBB, so rgb(0xRRGGBB) is the usual way in.
struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    friend bool operator==(const Color&, const Color&) = default;

    static constexpr Color rgb(std::uint32_t rrggbb, std::uint8_t alpha = 255) {
        return {static_cast<std::uint8_t>(rrggbb >> 16), static_cast<std::uint8_t>(rrggbb >> 8),
                static_cast<std::uint8_t>(rrggbb), alpha};
    }
    constexpr std::uint32_t rgbValue() const {
        return (std::uint32_t{r} << 16) | (std::uint32_t{g} << 8) | b;
    }
};

}  // namespace platform::ui
