#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/core/Bitmap.h"

namespace platform {

// An embedded picture by asset id. Like a picture class, every instantiation makes a new
// bitmap object; an asset without an id stands for no picture.
class ImageAsset {
  public:
    ImageAsset() = default;
    explicit ImageAsset(std::string assetId) : assetId_(std::move(assetId)) {}

    const std::string& assetId() const { return assetId_; }
    bool empty() const { return assetId_.empty(); }
    BitmapPtr instantiate() const {
        return empty() ? nullptr : std::make_shared<const Bitmap>(assetId_);
    }

    bool operator==(const ImageAsset&) const = default;

  private:
    std::string assetId_;
};

}  // namespace platform
