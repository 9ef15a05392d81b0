#pragma once

#include <string>
#include <vector>

#include "platform/core/Signal.h"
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

// Fitting a text never makes its letters smaller than this.
inline constexpr float MINIMUM_FIT_SIZE = 9;

// The width of the label's widest line at the given font size.
float naturalWidth(const platform::ui::Label& label, float size);
// The largest whole font size, `size` at most, at which the label's text fits in `width`
// (never below MINIMUM_FIT_SIZE).
float fittingSize(const platform::ui::Label& label, float size, float width);
// Keeps the labels at one font size: `size`, or the largest smaller one at which every text
// fits its label's width. Follows the texts, so a change of language fits them again.
void fitTogether(const std::vector<platform::ui::Label*>& labels, float size,
                 platform::ConnectionSet& connections);

// Replaces "{0}" in a localised text by a value, so each language places the number itself.
std::string fill(const std::string& text, int value);

}  // namespace vellodrim::menuText
