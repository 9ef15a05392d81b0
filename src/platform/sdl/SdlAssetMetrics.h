#pragma once

#include "platform/sdl/ImageLibrary.h"
#include "platform/ui/AssetMetrics.h"

namespace platform::sdl {

// Picture sizes and clip lengths read from the asset files.
class SdlAssetMetrics : public ui::AssetMetrics {
  public:
    explicit SdlAssetMetrics(ImageLibrary& images) : images_(images) {}

    Size imageSize(std::string_view assetId) override;
    int clipFrameCount(std::string_view clipId) override;

  private:
    ImageLibrary& images_;
};

}  // namespace platform::sdl
