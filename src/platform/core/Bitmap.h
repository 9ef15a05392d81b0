#pragma once

#include <memory>
#include <string>
#include <utility>

namespace platform {

// A picture as the model holds it: an immutable reference to an asset, resolved to pixels only
// by the drawing layer. It is shared by pointer, so two holders of one bitmap hold the same
// object and nothing is copied when a unit or a level is copied.
class Bitmap {
  public:
    explicit Bitmap(std::string assetId) : assetId_(std::move(assetId)) {}
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;

    const std::string& assetId() const { return assetId_; }

  private:
    const std::string assetId_;
};

using BitmapPtr = std::shared_ptr<const Bitmap>;

}  // namespace platform
