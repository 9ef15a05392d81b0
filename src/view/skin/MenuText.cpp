/*
 * Styles menu labels and shrinks their letters to fit a width. naturalWidth measures, fittingSize
 * searches for a size with it, and fitTogether applies the smallest result to a group and repeats
 * that on text changes.
 */
#include "view/skin/MenuText.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/TextMetrics.h"

namespace vellodrim::menuText {

float naturalWidth(const platform::ui::Label& label, float size) {
    // A copy of the style, so measuring at another size leaves the label itself unchanged.
    auto style = label.style();
    style.size = size;
    auto& metrics = platform::ui::TextMetrics::current();
    float widest = 0;
    std::string_view text = label.text();
    // Takes one line per pass: "Ab\nCde" measures "Ab", then "Cde", and returns the wider. Empty
    // text still gets one pass.
    while (true) {
        const auto end = text.find('\n');
        widest = std::max(widest, metrics.textWidth(text.substr(0, end), style));
        if (end == std::string_view::npos) {
            return widest;
        }
        text.remove_prefix(end + 1);
    }
}

void title(platform::ui::Label& label, float size) {
    label.setFontFace(platform::ui::FontFace::Display);
    label.setFontSize(size);
    label.setColor(GOLD);
}

void value(platform::ui::Label& label, float size) {
    label.setFontFace(platform::ui::FontFace::Text);
    // Only this style touches the weight; title and body keep whatever the label had.
    label.setBold(true);
    label.setFontSize(size);
    label.setColor(CREAM);
}

void body(platform::ui::Label& label, float size) {
    label.setFontFace(platform::ui::FontFace::Text);
    label.setFontSize(size);
    label.setColor(SHADE);
}

float fittingSize(const platform::ui::Label& label, float size, float width) {
    const float natural = naturalWidth(label, size);
    if (natural <= width) {
        return size;
    }
    // Text widens in proportion to its size; the loop settles what rounding leaves over.
    float fitted = std::floor(size * width / natural);
    while (fitted > MINIMUM_FIT_SIZE && naturalWidth(label, fitted) > width) {
        fitted -= 1;
    }
    // At the minimum size the text may still be wider than the room.
    return std::max(fitted, MINIMUM_FIT_SIZE);
}

void fitTogether(const std::vector<platform::ui::Label*>& labels, float size,
                 platform::ConnectionSet& connections) {
    // Starts from the full size each time, so letters can grow again when a text gets shorter. If
    // the labels fit at 22, 18 and 20, all get 18.
    const auto fit = [labels, size] {
        float common = size;
        for (const auto* label : labels) {
            common = std::min(common, fittingSize(*label, size, label->width()));
        }
        for (auto* label : labels) {
            label->setFontSize(common);
        }
    };
    // The handlers keep raw label pointers, so the labels must live as long as these connections.
    // A change of width alone does not refit.
    for (auto* label : labels) {
        connections +=
            label->text.onChange([fit](const std::string&, const std::string&) { fit(); });
    }
    // The first fit reads the labels' widths, so they must be set before this call.
    fit();
}

std::string fill(const std::string& text, int value) {
    std::string result = text;
    // Only the first "{0}" is replaced; text without one comes back unchanged.
    const auto at = result.find("{0}");
    if (at != std::string::npos) {
        result.replace(at, 3, std::to_string(value));
    }
    return result;
}

}  // namespace vellodrim::menuText
