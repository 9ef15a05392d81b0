#pragma once

#include <memory>
#include <string>

#include "platform/core/Observable.h"
#include "platform/ui/Component.h"
#include "platform/ui/Skin.h"

namespace platform::ui {

// A push button. It takes the touches on all of its area (its skin and parts take none) and
// keeps its skin told of its state: "up", "over" (hovered, or pressed and dragged off), "down"
// (pressed and over it) or "disabled". Its "click" is the stage's click on it; a disabled
// button takes no touches, so it neither clicks nor changes state. Without a skin it has no
// look; its size is its skin's unless set.
class Button : public Component {
  public:
    explicit Button(std::string label = {});

    platform::Property<std::string> label{this, "label"};
    platform::Property<std::string> icon{this, "icon"};
    platform::Property<bool> enabled{this, "enabled", true};

    void setSkin(std::shared_ptr<Skin> skin);
    Skin* skin() const { return skin_.get(); }
    // The state name the skin shows now.
    virtual std::string skinStateName() const;

  protected:
    void updateSkinState();
    void measure(float& width, float& height) override;
    void layoutChildren(float width, float height) override;

  private:
    void release();

    std::shared_ptr<Skin> skin_;
    bool pressed_ = false;
    bool over_ = false;
    platform::ConnectionSet connections_;
    platform::ConnectionSet releaseConnections_;
};

}  // namespace platform::ui
