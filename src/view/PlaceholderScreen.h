#pragma once

#include <memory>
#include <string>

#include "model/MainModel.h"
#include "platform/ui/FilledRect.h"
#include "platform/ui/Group.h"
#include "platform/ui/Label.h"

namespace vellodrim {

// A screen that is not drawn yet: a plain page with its name, so every screen state shows a
// real component while the screen itself is being built.
class PlaceholderScreen : public platform::ui::Group {
  public:
    explicit PlaceholderScreen(const std::string& title) {
        setPercentSize(100, 100);
        auto& background = add<platform::ui::FilledRect>(platform::ui::Color::rgb(0x20283a));
        background.setPercentSize(100, 100);
        auto& label = add<platform::ui::Label>(title);
        label.setColor(platform::ui::Color::rgb(0xf0e6c8));
        label.setFontSize(28);
        label.move(24, 380);
    }

    std::shared_ptr<MainModel> mainModel;
};

}  // namespace vellodrim
