#pragma once

#include <optional>
#include <string>

#include "gateway/adNetwork/IAdNetwork.h"

namespace vellodrim {

// The unit id and hit weight rules both networks share: a remote id, once set (even empty),
// wins over the default; a remote weight wins only when it is not 0.
class BaseAdNetwork : public IAdNetwork {
  public:
    void setDefaultId(const std::string& id) override { defaultId_ = id; }
    void setRemoteId(const std::string& id) override { remoteId_ = id; }
    std::string currentId() const override { return remoteId_ ? *remoteId_ : defaultId_; }
    void setDefaultHitsWeight(int weight) override { defaultHitsWeight_ = weight; }
    void setRemoteHitsWeight(int weight) override { remoteHitsWeight_ = weight; }
    int currentHitsWeight() const override {
        return remoteHitsWeight_ != 0 ? remoteHitsWeight_ : defaultHitsWeight_;
    }

  private:
    std::string defaultId_;
    std::optional<std::string> remoteId_;
    int defaultHitsWeight_ = 0;
    int remoteHitsWeight_ = 0;
};

}  // namespace vellodrim
