#pragma once

#include <memory>
#include <string>

#include "platform/core/Observable.h"
#include "platform/ui/Component.h"
#include "platform/ui/Skin.h"

namespace platform::ui {

// A component whose look is a skin: the skin fills it, sets its measured size, and is kept
// told of the state name ("normal" or "disabled" here; controls have their own) and of the
// host's label and icon (the picture the host gives its skin).
class SkinnableComponent : public Component {
  public:
    SkinnableComponent();

    platform::Property<std::string> label{this, "label"};
    platform::Property<std::string> icon{this, "icon"};
    platform::Property<bool> enabled{this, "enabled", true};

    void setSkin(std::shared_ptr<Skin> skin);
    Skin* skin() const { return skin_.get(); }
    // The state name the skin shows now.
    virtual std::string skinStateName() const;

  protected:
    void updateSkinState();
    // Called after enabled changed.
    virtual void enabledChanged() {}
    void measure(float& width, float& height) override;
    void layoutChildren(float width, float height) override;

  private:
    std::shared_ptr<Skin> skin_;
    platform::ConnectionSet skinConnections_;
};

}  // namespace platform::ui
