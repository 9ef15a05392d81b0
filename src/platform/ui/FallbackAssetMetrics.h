#pragma once

#include <map>
#include <string>

#include "platform/ui/AssetMetrics.h"

namespace platform::ui {

// Sizes and frame counts set by hand; everything else is unknown (0).
class FallbackAssetMetrics : public AssetMetrics {
  public:
    Size imageSize(std::string_view assetId) override;
    int clipFrameCount(std::string_view clipId) override;

    void setImageSize(const std::string& assetId, float width, float height);
    void setClipFrameCount(const std::string& clipId, int frames);

  private:
    std::map<std::string, Size, std::less<>> sizes_;
    std::map<std::string, int, std::less<>> frames_;
};

}  // namespace platform::ui
