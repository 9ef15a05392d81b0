/*
 * Breaks text into lines, caches them and draws them aligned in the label's box. lines_,
 * textWidth_, linesForWidth_ and linesValid_ form one cache, filled by relayout() and marked stale
 * by textChanged(). Measuring may come before the final width is known, so layoutChildren() breaks
 * the text again at the real width and asks for a new measurement.
 */
#include "platform/ui/Label.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Canvas.h"

namespace platform::ui {

Label::Label(std::string initial) {
    // Set before the listener is connected, so the initial text doesn't run textChanged().
    text.set(std::move(initial));
    textConnection_ =
        text.onChange([this](const std::string&, const std::string&) { textChanged(); });
}

void Label::textChanged() {
    linesValid_ = false;
    invalidateSize();
    invalidateLayout();
}

void Label::setStyle(const TextStyle& style) {
    if (style == style_) {
        return;
    }
    // With face, size and weight unchanged the line breaks still hold, so a new colour costs only
    // a repaint.
    bool sameMetrics =
        style.face == style_.face && style.size == style_.size && style.bold == style_.bold;
    style_ = style;
    if (sameMetrics) {
        invalidate();
    } else {
        textChanged();
    }
}

void Label::setFontFace(FontFace face) {
    TextStyle s = style_;
    s.face = face;
    setStyle(s);
}

void Label::setFontSize(float size) {
    TextStyle s = style_;
    s.size = size;
    setStyle(s);
}

void Label::setColor(Color color) {
    TextStyle s = style_;
    s.color = color;
    setStyle(s);
}

void Label::setBold(bool bold) {
    TextStyle s = style_;
    s.bold = bold;
    setStyle(s);
}

void Label::setTextAlign(TextAlign align) {
    if (align != textAlign_) {
        textAlign_ = align;
        invalidate();
    }
}

void Label::setVerticalAlign(VerticalAlign align) {
    if (align != verticalAlign_) {
        verticalAlign_ = align;
        invalidate();
    }
}

void Label::setWordWrap(bool wrap) {
    if (wrap != wordWrap_) {
        wordWrap_ = wrap;
        textChanged();
    }
}

void Label::relayout(float wrapWidth) const {
    if (linesValid_ && wrapWidth == linesForWidth_) {
        return;
    }
    TextMetrics::current().breakLines(text(), style_, wrapWidth, lines_);
    linesForWidth_ = wrapWidth;
    linesValid_ = true;
    textWidth_ = 0;
    for (const auto& line : lines_) {
        textWidth_ = std::max(textWidth_, line.width);
    }
}

const std::vector<TextLine>& Label::lines() const {
    float wrap = 0;
    if (wordWrap_) {
        wrap = hasExplicitWidth() ? explicitWidth() : width();
    }
    relayout(wrap);
    return lines_;
}

float Label::textWidth() const {
    // Called for its side effect: it brings textWidth_ up to date.
    lines();
    return textWidth_;
}

float Label::textHeight() const {
    return static_cast<float>(lines().size()) * TextMetrics::current().lineHeight(style_);
}

void Label::measure(float& width, float& height) {
    // A wrapping label measures at the width it has been given; before that, unwrapped.
    float wrap = 0;
    if (wordWrap_) {
        if (hasExplicitWidth()) {
            wrap = explicitWidth();
        } else if (linesForWidth_ > 0) {
            // textChanged() leaves linesForWidth_ alone, so new text in a label last wrapped at
            // 200 is measured at 200 again.
            wrap = linesForWidth_;
        }
    }
    relayout(wrap);
    width = textWidth_;
    height = static_cast<float>(lines_.size()) * TextMetrics::current().lineHeight(style_);
}

void Label::layoutChildren(float width, float) {
    // Without an explicit width, measure() reuses the width stored by relayout(), so the next pass
    // at the same width finds no difference and the cycle stops.
    if (wordWrap_ && width != linesForWidth_) {
        relayout(width);
        invalidateSize();
    }
}

void Label::draw(Canvas& canvas) {
    const auto& ls = lines();
    if (ls.empty() || canvas.culled()) {
        return;
    }
    float lineHeight = TextMetrics::current().lineHeight(style_);
    float h = height();
    float total = lineHeight * static_cast<float>(ls.size());
    float y = 0;
    if (verticalAlign_ == VerticalAlign::Middle) {
        // With a height of 100 and three lines of 20, Middle starts at (100 - 60) / 2 = 20 and
        // Bottom at 40. Text taller than the box gives a negative y and starts above it.
        y = (h - total) / 2;
    } else if (verticalAlign_ == VerticalAlign::Bottom) {
        y = h - total;
    }
    float w = width();
    std::string_view all = text();
    for (const auto& line : ls) {
        float x = 0;
        if (textAlign_ == TextAlign::Center) {
            x = (w - line.width) / 2;
        } else if (textAlign_ == TextAlign::Right) {
            x = w - line.width;
        }
        // An empty line draws nothing but still moves y down.
        if (line.length > 0) {
            canvas.drawText(all.substr(line.begin, line.length), {x, y}, style_);
        }
        y += lineHeight;
    }
}

}  // namespace platform::ui
