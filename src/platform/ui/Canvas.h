#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/ui/Color.h"
#include "platform/ui/Matrix.h"
#include "platform/ui/Point.h"
#include "platform/ui/Rect.h"
#include "platform/ui/TextStyle.h"

namespace platform::ui {

class Component;

// One colour of a gradient, at ratio 0 (start) to 1 (end).
struct GradientStop {
    float ratio = 0;
    Color color{};
    friend bool operator==(const GradientStop&, const GradientStop&) = default;
};

// Where the component tree draws. The base class keeps the state stacks (transform, alpha,
// clip); an implementation (the SDL renderer, the recording canvas of the tests) draws each
// primitive with the current state:
// - every coordinate given to a draw call is local: transform() maps it into design space;
// - alpha() multiplies the alpha of colours and images;
// - clip() is the axis-aligned rectangle in design space outside which nothing shows.
// The render pass balances every push with a pop; the stacks keep their capacity, so a frame
// allocates nothing once the deepest tree has been drawn.
class Canvas {
  public:
    Canvas();
    virtual ~Canvas() = default;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // Starts a frame: identity transform, alpha 1, the clip set to the viewport.
    void begin(const Rect& viewport);

    // What a component's draw() saw: the state to draw it again with, on its own.
    struct State {
        Matrix transform;
        float alpha = 1;
        Rect clip;
    };
    State state() const { return State{transform(), alpha(), clip()}; }
    // Starts from a saved state instead of a frame's start.
    void beginAt(const State& state);
    // The render pass draws every component's own look through this. The default calls
    // component.draw(*this); a canvas may also note what the component drew.
    virtual void drawComponent(Component& component);

    // The new transform is the current one followed by m (m applies to the coordinates first).
    void pushTransform(const Matrix& m);
    void popTransform();
    void pushAlpha(float alpha);
    void popAlpha();
    // r is in local coordinates; the new clip is the current clip cut to r's design-space bounds.
    void pushClip(const Rect& r);
    void popClip();

    const Matrix& transform() const { return transforms_.back(); }
    float alpha() const { return alphas_.back(); }
    const Rect& clip() const { return clips_.back(); }
    // True when nothing drawn now could show (fully transparent or clipped away).
    bool culled() const { return alphas_.back() <= 0 || clips_.back().empty(); }

    virtual void fillRect(const Rect& r, Color color) = 0;
    virtual void fillRoundRect(const Rect& r, float radius, Color color) = 0;
    // An outline drawn inside r, `thickness` wide, with rounded corners when radius > 0.
    virtual void strokeRect(const Rect& r, float radius, float thickness, Color color) = 0;
    virtual void drawLine(Point from, Point to, float thickness, Color color) = 0;
    // A linear gradient across r, top to bottom (vertical) or left to right, through the
    // stops in order of ratio. The default paints it as 2-pixel bands with fillRect; a canvas
    // that can shade smoothly overrides it.
    virtual void fillGradient(const Rect& r, std::span<const GradientStop> stops, bool vertical);
    // The picture of assetId stretched into r. A missing picture draws nothing.
    virtual void drawImage(std::string_view assetId, const Rect& r) = 0;
    // One line of text (no line breaks: labels break and align lines through TextMetrics), its
    // line box's top-left corner at topLeft.
    virtual void drawText(std::string_view text, Point topLeft, const TextStyle& style) = 0;
    // The picture of assetId is about to be drawn into r (or turned about there): a canvas
    // that rasterises pictures may do it now, so that drawing it later does not wait. Draws
    // nothing; the default does nothing.
    virtual void preparePicture(std::string_view assetId, const Rect& r);

  protected:
    // Called after every change of clip(), so an implementation can apply it.
    virtual void clipChanged() {}

  private:
    std::vector<Matrix> transforms_;
    std::vector<float> alphas_;
    std::vector<Rect> clips_;
};

}  // namespace platform::ui
