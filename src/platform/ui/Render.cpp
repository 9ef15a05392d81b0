/*
 * Walks the component tree and draws it through the canvas's stacks of transforms, alphas and
 * clips. Each node pops what it pushed in reverse order, so its next sibling starts from the
 * parent's state. Layout is validated once at the root, before the walk reads any bounds.
 */
#include "platform/ui/Render.h"

namespace platform::ui {

namespace {
void renderNode(Component& c, Canvas& canvas) {
    if (!c.visible() || c.alpha() <= 0) {
        return;
    }
    canvas.pushTransform(c.localMatrix());
    canvas.pushAlpha(c.alpha());
    canvas.drawComponent(c);
    if (c.numChildren() > 0) {
        bool clip = c.clipContent();
        if (clip) {
            canvas.pushClip(c.bounds());
        }
        Point offset = c.contentOffset();
        bool shifted = offset.x != 0 || offset.y != 0;
        if (shifted) {
            // Pushed after the clip, so the clip stays in place while the content moves: with an
            // offset of 50, a child at y = 60 appears at 10.
            canvas.pushTransform(Matrix::translation(-offset.x, -offset.y));
        }
        if (!canvas.culled()) {
            bool cull = c.cullsHiddenChildren();
            for (const auto& child : c.children()) {
                // Skipping a child drops its whole subtree, including parts that reach outside its
                // bounds.
                if (cull && canvas.transform()
                                .apply(child->localMatrix().apply(child->bounds()))
                                .intersection(canvas.clip())
                                .empty()) {
                    continue;
                }
                renderNode(*child, canvas);
            }
        }
        if (shifted) {
            canvas.popTransform();
        }
        if (clip) {
            canvas.popClip();
        }
    }
    canvas.popAlpha();
    canvas.popTransform();
}
}  // namespace

void render(Component& root, Canvas& canvas) {
    root.validate();
    renderNode(root, canvas);
}

void renderStage(Stage& stage, Canvas& canvas) {
    stage.validate();
    canvas.begin(Rect{0, 0, stage.width(), stage.height()});
    renderNode(stage, canvas);
    stage.markDrawn();
}

}  // namespace platform::ui
