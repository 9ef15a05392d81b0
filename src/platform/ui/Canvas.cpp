#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cassert>

namespace platform::ui {

Canvas::Canvas() {
    transforms_.reserve(32);
    alphas_.reserve(32);
    clips_.reserve(8);
    begin(Rect{0, 0, 480, 800});
}

void Canvas::begin(const Rect& viewport) {
    transforms_.assign(1, Matrix{});
    alphas_.assign(1, 1.0f);
    clips_.assign(1, viewport);
    clipChanged();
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

}  // namespace platform::ui
