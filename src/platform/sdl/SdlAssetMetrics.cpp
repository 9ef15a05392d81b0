/*
 * Answers from an ImageLibrary held by reference, which must outlive this object; a picture that
 * is not found gets a value-initialised Size.
 */
#include "platform/sdl/SdlAssetMetrics.h"

namespace platform::sdl {

ui::AssetMetrics::Size SdlAssetMetrics::imageSize(std::string_view assetId) {
    const ImageLibrary::Picture* pic = images_.picture(assetId);
    if (!pic) {
        return {};
    }
    return {static_cast<float>(pic->natural.width), static_cast<float>(pic->natural.height)};
}

int SdlAssetMetrics::clipFrameCount(std::string_view clipId) {
    return images_.clipFrameCount(clipId);
}

}  // namespace platform::sdl
