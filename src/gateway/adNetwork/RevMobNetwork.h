#pragma once

#include "gateway/adNetwork/BaseAdNetwork.h"

namespace vellodrim {

// RevMob: full-screen advertisements only, through the plug-in AdMobNetwork created. It has no
// failure path: an advertisement asked for counts as shown.
class RevMobNetwork : public BaseAdNetwork {
  public:
    std::string adNetworkName() const override { return "RevMobNetwork"; }
    void dispose() override { hide(); }
    void loadFullScreen() override {}
    bool showFullScreen() override;
    void showBanner() override {}
    void hide() override {}
    bool isSupportBanner() const override { return false; }
    bool isSupportPopUp() const override { return true; }
    void reload() override { reloadRevMob(); }

  protected:
    virtual void reloadRevMob() {}
};

}  // namespace vellodrim
