#include "view/control/HelpArrow.h"

namespace vellodrim {

HelpArrow::HelpArrow() {
    setName("helpArrow");
    setSize(SIZE, SIZE);
    setIncludeInLayout(false);
    setInputEnabled(false);
    loading_ = platform::Scheduler::current().callLater([this] { animationLoaded(); });
    // A visibility written by anyone else (a view state, say) plays or rewinds the arrow too.
    connections_ += addEventListener(SHOW, [this](platform::Event&) { visibilityWritten(true); });
    connections_ += addEventListener(HIDE, [this](platform::Event&) { visibilityWritten(false); });
}

void HelpArrow::animationLoaded() {
    animation_ = std::make_shared<platform::ui::Group>();
    animation_->setSize(SIZE, SIZE);
    animation_->setInputEnabled(false);
    auto& clip = animation_->add<platform::ui::MovieClip>(CLIP);
    clip.setSize(SIZE, SIZE);
    // A hidden arrow waits on its first frame instead of turning unseen.
    if (visible()) {
        clip.gotoAndPlay(1);
    } else {
        clip.gotoAndStop(1);
    }
    addChild(animation_);
}

platform::ui::MovieClip* HelpArrow::movingClip() const {
    return animation_ ? static_cast<platform::ui::MovieClip*>(&animation_->childAt(0)) : nullptr;
}

void HelpArrow::setVisible(bool visible) {
    if (visible != this->visible()) {
        Component::setVisible(visible);  // its notice plays or rewinds the arrow
    } else {
        visibilityWritten(visible);
    }
}

void HelpArrow::visibilityWritten(bool visible) {
    auto* clip = movingClip();
    if (!clip) {
        return;
    }
    if (visible) {
        clip->gotoAndPlay(1);
    } else {
        clip->gotoAndStop(1);
    }
}

}  // namespace vellodrim
