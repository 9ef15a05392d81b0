#include <cstdio>
#include <exception>

#include "platform/sdl/SdlRuntime.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Component.h"
#include "platform/ui/Stage.h"

namespace {
// What the window shows until the application's view stands on the stage.
class Backdrop : public platform::ui::Component {
  public:
    void draw(platform::ui::Canvas& canvas) override {
        canvas.fillRect(bounds(), platform::ui::Color::rgb(0x1b2433));
    }
};
}  // namespace

int main() {
    try {
        platform::sdl::SdlRuntime runtime;
        platform::ui::Stage stage;
        stage.content().add<Backdrop>().setSize(platform::ui::Stage::DESIGN_WIDTH,
                                                platform::ui::Stage::DESIGN_HEIGHT);
        runtime.run(stage);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
