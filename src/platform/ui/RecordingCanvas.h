#pragma once

#include <string>
#include <vector>

#include "platform/ui/Canvas.h"

namespace platform::ui {

// A canvas that keeps a list of what was drawn, for tests and the headless harness.
class RecordingCanvas : public Canvas {
  public:
    enum class Kind { FillRect, FillRoundRect, StrokeRect, Line, Image, Text, Gradient };

    struct Command {
        Kind kind;
        std::string subject;  // the asset id of an image, the text of a text
        Rect local;           // as given (for a line: from = x, y; to = right, bottom)
        Rect global;          // design-space bounds under the transform
        Matrix transform;
        float alpha = 1;  // the canvas alpha at the time
        Color color{};
        float radius = 0;
        float thickness = 0;
        TextStyle style{};
        Rect clip;
        std::vector<GradientStop> stops;  // of a gradient
        bool vertical = true;
    };

    void fillRect(const Rect& r, Color color) override;
    void fillRoundRect(const Rect& r, float radius, Color color) override;
    void strokeRect(const Rect& r, float radius, float thickness, Color color) override;
    void drawLine(Point from, Point to, float thickness, Color color) override;
    void fillGradient(const Rect& r, std::span<const GradientStop> stops, bool vertical) override;
    void drawImage(std::string_view assetId, const Rect& r) override;
    void drawText(std::string_view text, Point topLeft, const TextStyle& style) override;

    const std::vector<Command>& commands() const { return commands_; }
    void clear() { commands_.clear(); }
    // The texts and image ids drawn, in order.
    std::vector<std::string> texts() const;
    std::vector<std::string> images() const;
    // The first command drawing this text or image id, or null.
    const Command* find(std::string_view subject) const;

  private:
    Command& record(Kind kind, const Rect& local);
    std::vector<Command> commands_;
};

}  // namespace platform::ui
