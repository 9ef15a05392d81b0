#include "platform/sdl/StageRenderer.h"

#include "platform/ui/Render.h"
#include "platform/ui/Stage.h"

namespace platform::sdl {

StageRenderer::StageRenderer(SDL_Renderer* renderer, ImageLibrary& images, FontLibrary& fonts)
    : textures_(renderer, images), texts_(renderer, fonts), canvas_(renderer, textures_, texts_) {}

void StageRenderer::draw(ui::Stage& stage, const Letterbox& letterbox) {
    textures_.beginFrame();
    canvas_.beginFrame(letterbox);
    ui::renderStage(stage, canvas_);
}

void StageRenderer::dropTextures() {
    textures_.clear();
    texts_.clear();
}

}  // namespace platform::sdl
