#pragma once

#include <string>

namespace vellodrim {

// One advertising service: its name (also the prefix of its keys in the remote advertising
// configuration), its banner, its full-screen advertisement, and its unit id and hit weight,
// each with a built-in default and a remote value.
class IAdNetwork {
  public:
    virtual ~IAdNetwork() = default;

    virtual std::string adNetworkName() const = 0;
    virtual void dispose() = 0;
    virtual void loadFullScreen() = 0;
    // Whether a full-screen advertisement was shown.
    virtual bool showFullScreen() = 0;
    virtual void showBanner() = 0;
    virtual void hide() = 0;
    virtual bool isSupportBanner() const = 0;
    virtual bool isSupportPopUp() const = 0;
    virtual void setDefaultId(const std::string& id) = 0;
    virtual void setRemoteId(const std::string& id) = 0;
    virtual std::string currentId() const = 0;
    virtual void setDefaultHitsWeight(int weight) = 0;
    virtual void setRemoteHitsWeight(int weight) = 0;
    virtual int currentHitsWeight() const = 0;
    virtual void reload() = 0;
};

}  // namespace vellodrim
