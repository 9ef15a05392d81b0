#pragma once

#include "platform/core/Bitmap.h"

namespace platform {

// Anything on screen that shows a bitmap (a picture component); the model takes the bitmap it
// shows when such a thing is written into an image property.
class BitmapSource {
  public:
    virtual ~BitmapSource() = default;
    virtual BitmapPtr bitmap() const = 0;
};

}  // namespace platform
