/*
 * Gives button labels one common look, overwriting font, colour and alignment.
 */
#include "view/skin/buttons/ButtonLabelStyle.h"

namespace vellodrim::buttonLabelStyle {

void apply(platform::ui::Label& label, float fontSize) {
    label.setFontFace(platform::ui::FontFace::Display);
    label.setFontSize(fontSize);
    label.setColor(platform::ui::Color::rgb(0xFFF1CC));
    label.setTextAlign(platform::ui::TextAlign::Center);
    // The label takes no input itself; that is left to the button.
    label.setInputEnabled(false);
}

}  // namespace vellodrim::buttonLabelStyle
