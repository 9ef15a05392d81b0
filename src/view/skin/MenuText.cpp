#include "view/skin/MenuText.h"

namespace vellodrim::menuText {

void title(platform::ui::Label& label, float size) {
    label.setFontFace(platform::ui::FontFace::Display);
    label.setFontSize(size);
    label.setColor(GOLD);
}

void value(platform::ui::Label& label, float size) {
    label.setFontFace(platform::ui::FontFace::Text);
    label.setBold(true);
    label.setFontSize(size);
    label.setColor(CREAM);
}

void body(platform::ui::Label& label, float size) {
    label.setFontFace(platform::ui::FontFace::Text);
    label.setFontSize(size);
    label.setColor(SHADE);
}

std::string fill(const std::string& text, int value) {
    std::string result = text;
    const auto at = result.find("{0}");
    if (at != std::string::npos) {
        result.replace(at, 3, std::to_string(value));
    }
    return result;
}

}  // namespace vellodrim::menuText
