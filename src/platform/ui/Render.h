#pragma once

#include "platform/ui/Canvas.h"
#include "platform/ui/Component.h"
#include "platform/ui/Stage.h"

namespace platform::ui {

// The drawing pass. It settles layout first, then walks the tree depth first, each component
// under its parent's transform, alpha and clip: the component's own draw(), then its children
// in order. Invisible or fully transparent subtrees are skipped.

// Draws a subtree into the canvas's current state (root placed by its own x, y, scale...).
void render(Component& root, Canvas& canvas);

// Draws a whole frame: begins the canvas on the stage's rectangle, draws, and marks the stage
// drawn. The loop calls it only when stage.needsRedraw().
void renderStage(Stage& stage, Canvas& canvas);

}  // namespace platform::ui
