#pragma once

#include "platform/core/Bitmap.h"
#include "platform/core/Observable.h"
#include "utils/ImageUtils.h"

namespace vellodrim {

// One picture of the library, such as a level background.
class BitmapItem : public platform::Observable {
  public:
    BitmapItem() = default;

    const platform::BitmapPtr& bitmapData() const { return bitmapData_(); }
    // Accepts any image value (see ImageUtils); the very bitmap already held changes nothing.
    template <class V>
    void setBitmapData(const V& value) {
        ImageUtils::assign(bitmapData_, value);
    }

  private:
    platform::Property<platform::BitmapPtr> bitmapData_{this, "bitmapData"};
};

}  // namespace vellodrim
