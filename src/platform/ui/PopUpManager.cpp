/*
 * Keeps a list of the shown pop-ups beside the stage's pop-up layer, which holds the components
 * themselves. A modal pop-up's overlay goes into the layer just before it, and the entry remembers
 * that overlay so that both leave together. An entry points to its pop-up without owning it.
 */
#include "platform/ui/PopUpManager.h"

#include <algorithm>

#include "platform/ui/FilledRect.h"
#include "platform/ui/Stage.h"

namespace platform::ui {

void PopUpManager::addPopUp(const std::shared_ptr<Component>& popUp, bool modal) {
    if (!popUp) {
        return;
    }
    // Taking it out first avoids a second entry and drops an old overlay, so modal may differ this
    // time.
    removePopUp(*popUp);
    Component& layer = stage_.popUpLayer();
    Entry entry{popUp.get(), nullptr};
    if (modal) {
        auto overlay = std::make_shared<FilledRect>(modalColor_);
        overlay->setName("modalOverlay");
        overlay->setPercentSize(100, 100);
        overlay->setIncludeInLayout(false);
        overlay->setSize(stage_.width(), stage_.height());
        layer.addChild(overlay);
        entry.overlay = overlay;
    }
    layer.addChild(popUp);
    entries_.push_back(std::move(entry));
}

void PopUpManager::removePopUp(Component& popUp) {
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [&](const Entry& e) { return e.popUp == &popUp; });
    if (it == entries_.end()) {
        return;
    }
    Entry entry = std::move(*it);
    entries_.erase(it);
    Component& layer = stage_.popUpLayer();
    if (entry.overlay) {
        layer.removeChild(*entry.overlay);
    }
    layer.removeChild(popUp);
}

void PopUpManager::centerPopUp(Component& popUp) {
    // Settles the size before it is read. At scale 1.5 a pop-up 200 wide on a stage of 480 goes to
    // x = 90.
    popUp.validate();
    popUp.move((stage_.width() - popUp.width() * popUp.scaleX()) / 2,
               (stage_.height() - popUp.height() * popUp.scaleY()) / 2);
}

bool PopUpManager::isPopUp(const Component& popUp) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.popUp == &popUp; });
}

}  // namespace platform::ui
