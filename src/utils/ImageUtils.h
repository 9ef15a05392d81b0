#pragma once

#include <memory>
#include <type_traits>

#include "platform/core/Bitmap.h"
#include "platform/core/BitmapSource.h"
#include "platform/core/ImageAsset.h"
#include "platform/core/Observable.h"

namespace vellodrim {

class BitmapItem;

template <class P, class Target>
concept PointerTo = requires(const P& p) {
    { p.get() } -> std::convertible_to<const Target*>;
};

// Turns any image value the model accepts into the bitmap it stands for.
class ImageUtils {
  public:
    // An image asset gives a new bitmap at every call; a BitmapItem its bitmap; a bitmap itself;
    // a picture on screen the bitmap it shows; anything else (text, number, nothing) none.
    template <class V>
    static platform::BitmapPtr imageBitmapData(const V& value) {
        using D = std::decay_t<V>;
        if constexpr (std::is_same_v<D, platform::ImageAsset>) {
            return value.instantiate();
        } else if constexpr (PointerTo<D, platform::Bitmap>) {
            return value;
        } else if constexpr (PointerTo<D, BitmapItem>) {
            return bitmapOf(value.get());
        } else if constexpr (PointerTo<D, platform::BitmapSource>) {
            return value ? value->bitmap() : nullptr;
        } else {
            return nullptr;
        }
    }

    // The write of an image property: the very bitmap already held changes nothing; any other
    // value is converted and stored, which announces a real change.
    template <class V>
    static void assign(platform::Property<platform::BitmapPtr>& property, const V& value) {
        if constexpr (PointerTo<std::decay_t<V>, platform::Bitmap>) {
            if (value == property()) {
                return;
            }
        }
        property.set(imageBitmapData(value));
    }

  private:
    static platform::BitmapPtr bitmapOf(const BitmapItem* item);
};

}  // namespace vellodrim
