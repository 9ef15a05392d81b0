#pragma once

#include <string>
#include <string_view>

#include "BuildSettings.h"

namespace vellodrim {

// Store and advertising constants.
struct ADConst {
    static constexpr std::string_view UNIQUE_ID_PREFIX = "com.quillfen.vellodrim.";

    // The game id ends up in the save store's file name, so it must be exactly 16 hex digits.
    static constexpr bool isGameId(std::string_view id) {
        if (id.size() != 16) {
            return false;
        }
        for (char c : id) {
            const bool hex =
                (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
            if (!hex) {
                return false;
            }
        }
        return true;
    }
    // The name under which the save store is opened.
    inline static const std::string UNIQUE_ID =
        std::string(UNIQUE_ID_PREFIX) + build_settings::GAME_ID;

    // Least time in milliseconds between two full-screen advertisements.
    static constexpr double PAUSE_POPUP_AD_TIME = 3 * 60 * 1000;
};

static_assert(ADConst::isGameId(build_settings::GAME_ID), "GAME_ID must be 16 hexadecimal digits");

}  // namespace vellodrim
