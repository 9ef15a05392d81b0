#pragma once

#include <memory>
#include <vector>

#include "platform/ui/Color.h"
#include "platform/ui/Component.h"

namespace platform::ui {

class Stage;

// Windows over the application, in the stage's pop-up layer (above everything in content()).
// A modal pop-up lies over an overlay that covers the whole stage and takes every touch, so
// nothing beneath it can be touched while it shows. Events of a pop-up bubble through the
// pop-up layer to the stage, so listeners on either hear them.
class PopUpManager {
  public:
    explicit PopUpManager(Stage& stage) : stage_(stage) {}
    PopUpManager(const PopUpManager&) = delete;
    PopUpManager& operator=(const PopUpManager&) = delete;

    // Adding a pop-up that is already shown brings it to the top.
    void addPopUp(const std::shared_ptr<Component>& popUp, bool modal = true);
    // Does nothing for a component that is not a pop-up.
    void removePopUp(Component& popUp);
    // Places the pop-up in the middle of the stage (by its current size).
    void centerPopUp(Component& popUp);
    bool isPopUp(const Component& popUp) const;
    std::size_t count() const { return entries_.size(); }

    // The overlay's colour (the default dims what lies beneath).
    void setModalColor(Color color) { modalColor_ = color; }

  private:
    struct Entry {
        Component* popUp;
        std::shared_ptr<Component> overlay;
    };
    Stage& stage_;
    std::vector<Entry> entries_;
    Color modalColor_ = Color::rgb(0x000000, 128);
};

}  // namespace platform::ui
