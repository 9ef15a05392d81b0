/*
 * Turns each drawing call into a Command instead of pixels. Every call goes through record(),
 * which stores the shape with the transform, alpha and clip in force at that moment, and then
 * fills in the fields its kind needs; the others keep their defaults. The queries read the list in
 * drawing order.
 */
#include "platform/ui/RecordingCanvas.h"

namespace platform::ui {

RecordingCanvas::Command& RecordingCanvas::record(Kind kind, const Rect& local) {
    // The reference points into the vector, so it holds only until the next command is recorded.
    Command& c = commands_.emplace_back();
    c.kind = kind;
    c.local = local;
    c.global = transform().apply(local);
    c.transform = transform();
    c.alpha = alpha();
    c.clip = clip();
    return c;
}

void RecordingCanvas::fillRect(const Rect& r, Color color) {
    record(Kind::FillRect, r).color = color;
}

void RecordingCanvas::fillRoundRect(const Rect& r, float radius, Color color) {
    Command& c = record(Kind::FillRoundRect, r);
    c.color = color;
    c.radius = radius;
}

void RecordingCanvas::strokeRect(const Rect& r, float radius, float thickness, Color color) {
    Command& c = record(Kind::StrokeRect, r);
    c.color = color;
    c.radius = radius;
    c.thickness = thickness;
}

void RecordingCanvas::drawLine(Point from, Point to, float thickness, Color color) {
    // The width and height may be negative here: from (10, 20) to (4, 50) gives width -6, so that
    // right() is still 4.
    Command& c = record(Kind::Line, Rect{from.x, from.y, to.x - from.x, to.y - from.y});
    // Replaces the bounds from record() with the transformed start point alone, at zero size.
    c.global = Rect{transform().apply(from).x, transform().apply(from).y, 0, 0};
    c.color = color;
    c.thickness = thickness;
}

void RecordingCanvas::fillGradient(const Rect& r, std::span<const GradientStop> stops,
                                   bool vertical) {
    Command& c = record(Kind::Gradient, r);
    c.stops.assign(stops.begin(), stops.end());
    c.vertical = vertical;
}

void RecordingCanvas::drawImage(std::string_view assetId, const Rect& r) {
    record(Kind::Image, r).subject = assetId;
}

void RecordingCanvas::drawText(std::string_view text, Point topLeft, const TextStyle& style) {
    // The text is not measured, so both rectangles carry its position and no size.
    Command& c = record(Kind::Text, Rect{topLeft.x, topLeft.y, 0, 0});
    c.subject = text;
    c.style = style;
    c.color = style.color;
}

std::vector<std::string> RecordingCanvas::texts() const {
    std::vector<std::string> out;
    for (const auto& c : commands_) {
        if (c.kind == Kind::Text) {
            out.push_back(c.subject);
        }
    }
    return out;
}

std::vector<std::string> RecordingCanvas::images() const {
    std::vector<std::string> out;
    for (const auto& c : commands_) {
        if (c.kind == Kind::Image) {
            out.push_back(c.subject);
        }
    }
    return out;
}

const RecordingCanvas::Command* RecordingCanvas::find(std::string_view subject) const {
    for (const auto& c : commands_) {
        // Images and texts are searched together, and the earlier one wins. The pointer holds
        // until the list is next changed.
        if ((c.kind == Kind::Image || c.kind == Kind::Text) && c.subject == subject) {
            return &c;
        }
    }
    return nullptr;
}

}  // namespace platform::ui
