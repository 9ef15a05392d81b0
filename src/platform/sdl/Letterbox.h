#pragma once

namespace platform::sdl {

// Fits the 480 x 800 design space into a window: scaled as large as it goes with its
// proportions kept, centred, black bars on the rest. Works in the drawable's pixels, which on
// a high-DPI screen are more than the window's points; input arrives in points.
class Letterbox {
  public:
    static constexpr double DESIGN_WIDTH = 480;
    static constexpr double DESIGN_HEIGHT = 800;

    struct Point {
        double x = 0;
        double y = 0;
    };
    struct Rect {
        double x = 0;
        double y = 0;
        double w = 0;
        double h = 0;
    };

    Letterbox() : Letterbox(480, 800, 480, 800) {}
    // pixelWidth/Height: the drawable; windowWidth/Height: the window in points.
    Letterbox(int pixelWidth, int pixelHeight, int windowWidth, int windowHeight);

    // Pixels per design unit.
    double scale() const { return scale_; }
    // Where the design space lands, in pixels.
    const Rect& viewport() const { return viewport_; }
    int pixelWidth() const { return pixelWidth_; }
    int pixelHeight() const { return pixelHeight_; }

    // A position in window points to design space (outside 0..480 x 0..800 on the bars).
    Point windowToDesign(double x, double y) const;
    // A position given as a fraction of the window (touch fingers) to design space.
    Point normalizedToDesign(double nx, double ny) const;

    // Where a picture of this size lands when it covers `area`: scaled, proportions kept, until
    // it fills the area both ways, and centred on it; what lies outside the area is for the
    // caller to cut. Empty (at the area's origin) for a picture without a size.
    static Rect cover(double pictureWidth, double pictureHeight, const Rect& area);

  private:
    int pixelWidth_;
    int pixelHeight_;
    double pixelsPerPointX_;
    double pixelsPerPointY_;
    double scale_;
    Rect viewport_;
};

}  // namespace platform::sdl
