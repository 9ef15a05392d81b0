#pragma once

#include <string>

#include "platform/ui/Color.h"
#include "platform/ui/Label.h"

namespace vellodrim::menuText {

// The menu screens' palette: parchment and gold on dark wood.
inline constexpr platform::ui::Color GOLD = platform::ui::Color::rgb(0xE8B84A);
inline constexpr platform::ui::Color CREAM = platform::ui::Color::rgb(0xFFF1CC);
inline constexpr platform::ui::Color SHADE = platform::ui::Color::rgb(0xC9B48A);
inline constexpr platform::ui::Color PANEL_FILL = platform::ui::Color::rgb(0x24170E, 215);

// Display letters in gold, for titles and headings.
void title(platform::ui::Label& label, float size);
// Bold cream text, for values and names.
void value(platform::ui::Label& label, float size);
// Plain light text, for descriptions and questions.
void body(platform::ui::Label& label, float size);

// Replaces "{0}" in a localised text by a value, so each language places the number itself.
std::string fill(const std::string& text, int value);

}  // namespace vellodrim::menuText
