/*
 * Keeps the drawing state in three stacks whose last entries are the current transform, alpha and
 * clip. A push stores the value already combined with the one below it, so a pop restores the
 * previous state without computing anything. The default gradient is built from fillRect() and so
 * follows the same state.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/ui/Component.h"

namespace platform::ui {

Canvas::Canvas() {
    transforms_.reserve(32);
    alphas_.reserve(32);
    clips_.reserve(8);
    // Gives each stack the bottom entry that the accessors read. During construction clipChanged()
    // runs the base version, not a subclass's override.
    begin(Rect{0, 0, 480, 800});
}

void Canvas::begin(const Rect& viewport) {
    transforms_.assign(1, Matrix{});
    alphas_.assign(1, 1.0f);
    clips_.assign(1, viewport);
    clipChanged();
}

void Canvas::beginAt(const State& state) {
    transforms_.assign(1, state.transform);
    alphas_.assign(1, state.alpha);
    clips_.assign(1, state.clip);
    clipChanged();
}

void Canvas::drawComponent(Component& component) {
    component.draw(*this);
}

void Canvas::pushTransform(const Matrix& m) {
    transforms_.push_back(transforms_.back() * m);
}

void Canvas::popTransform() {
    assert(transforms_.size() > 1);
    transforms_.pop_back();
}

void Canvas::pushAlpha(float alpha) {
    alphas_.push_back(alphas_.back() * std::clamp(alpha, 0.0f, 1.0f));
}

void Canvas::popAlpha() {
    assert(alphas_.size() > 1);
    alphas_.pop_back();
}

void Canvas::pushClip(const Rect& r) {
    clips_.push_back(clips_.back().intersection(transform().apply(r)));
    clipChanged();
}

void Canvas::popClip() {
    assert(clips_.size() > 1);
    clips_.pop_back();
    clipChanged();
}

namespace {
Color mix(Color a, Color b, float t) {
    auto lerp = [t](std::uint8_t x, std::uint8_t y) {
        return static_cast<std::uint8_t>(std::lround(x + (y - x) * t));
    };
    return {lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b), lerp(a.a, b.a)};
}

Color colorAt(std::span<const GradientStop> stops, float ratio) {
    if (ratio <= stops.front().ratio) {
        return stops.front().color;
    }
    for (std::size_t i = 1; i < stops.size(); ++i) {
        // Earlier stops all lie below ratio here. Two stops at 0.5 therefore make a hard edge: 0.5
        // itself takes the first one's colour, and anything above it blends on from the second's.
        if (ratio <= stops[i].ratio) {
            float span = stops[i].ratio - stops[i - 1].ratio;
            float t = span > 0 ? (ratio - stops[i - 1].ratio) / span : 1;
            return mix(stops[i - 1].color, stops[i].color, t);
        }
    }
    return stops.back().color;
}
}  // namespace

void Canvas::fillGradient(const Rect& r, std::span<const GradientStop> stops, bool vertical) {
    if (stops.empty() || r.empty()) {
        return;
    }
    constexpr float BAND = 2;
    float length = vertical ? r.height : r.width;
    // Rounding up keeps bands at most 2 units wide: a length of 5 gives 3 bands of about 1.67, the
    // first coloured for its middle, ratio 1/6.
    int bands = std::max(1, static_cast<int>(std::ceil(length / BAND)));
    for (int i = 0; i < bands; ++i) {
        float from = static_cast<float>(i) * length / static_cast<float>(bands);
        float to = static_cast<float>(i + 1) * length / static_cast<float>(bands);
        Color c = colorAt(stops, (from + to) / 2 / length);
        if (vertical) {
            fillRect({r.x, r.y + from, r.width, to - from}, c);
        } else {
            fillRect({r.x + from, r.y, to - from, r.height}, c);
        }
    }
}

void Canvas::preparePicture(std::string_view, const Rect&) {}

}  // namespace platform::ui
