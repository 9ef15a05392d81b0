#pragma once

#include <string>

#include "platform/ui/Component.h"
#include "platform/ui/ViewStates.h"

namespace platform::ui {

// The look of a control. The host tells it the current state by name, its label and its icon;
// the skin shows them and decides nothing. A skin declares its states (the first one is where
// it starts) with their overrides through states(); a state name it does not declare leaves it
// where it is. It measures as its content, never below its minimum size.
class Skin : public Component {
  public:
    Skin();

    void setSkinState(const std::string& name);
    const std::string& skinState() const { return states_.currentState(); }
    ViewStates& states() { return states_; }

    virtual void setHostLabel(const std::string& label);
    virtual void setHostIcon(const std::string& assetId);
    const std::string& hostLabel() const { return hostLabel_; }
    const std::string& hostIcon() const { return hostIcon_; }

    void setMinimumSize(float width, float height);

  protected:
    void measure(float& width, float& height) override;
    void layoutChildren(float width, float height) override;

  private:
    ViewStates states_{*this};
    std::string hostLabel_;
    std::string hostIcon_;
    float minWidth_ = 0;
    float minHeight_ = 0;
};

}  // namespace platform::ui
