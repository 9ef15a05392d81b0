#pragma once

#include <string>
#include <vector>

#include "platform/core/Observable.h"
#include "platform/ui/Component.h"
#include "platform/ui/Layout.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/TextStyle.h"

namespace platform::ui {

// Text in one style. Without wrapping it keeps to its own lines ('\n' breaks); with wrapping
// it breaks to its width (explicit, or the width its layout gives it). Lines are measured
// through TextMetrics::current() and cached until the text, the style or the width changes,
// so drawing a static label allocates nothing.
class Label : public Component {
  public:
    explicit Label(std::string text = {});

    // Bindable: label.text = "...", or text.bind(...) / bindTwoWay.
    platform::Property<std::string> text{this, "text"};

    const TextStyle& style() const { return style_; }
    void setStyle(const TextStyle& style);
    void setFontFace(FontFace face);
    void setFontSize(float size);
    void setColor(Color color);
    void setBold(bool bold);
    TextAlign textAlign() const { return textAlign_; }
    void setTextAlign(TextAlign align);
    // Vertical placement of the lines when the label is higher than its text.
    VerticalAlign verticalAlign() const { return verticalAlign_; }
    void setVerticalAlign(VerticalAlign align);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool wrap);

    // The laid-out lines (for tests and for placing things by the text).
    const std::vector<TextLine>& lines() const;
    float textWidth() const;
    float textHeight() const;

    void draw(Canvas& canvas) override;

  protected:
    void measure(float& width, float& height) override;
    void layoutChildren(float width, float height) override;

  private:
    void textChanged();
    void relayout(float wrapWidth) const;

    TextStyle style_{};
    TextAlign textAlign_ = TextAlign::Left;
    VerticalAlign verticalAlign_ = VerticalAlign::Top;
    bool wordWrap_ = false;
    mutable std::vector<TextLine> lines_;
    mutable float linesForWidth_ = -1;
    mutable bool linesValid_ = false;
    mutable float textWidth_ = 0;
    platform::Connection textConnection_;
};

}  // namespace platform::ui
