/*
 * Looks sizes and frame counts up in two maps; setting an id again overwrites its entry.
 */
#include "platform/ui/FallbackAssetMetrics.h"

namespace platform::ui {

AssetMetrics::Size FallbackAssetMetrics::imageSize(std::string_view assetId) {
    // The map's transparent std::less<> lets find() take the string_view without building a
    // std::string.
    auto it = sizes_.find(assetId);
    return it == sizes_.end() ? Size{} : it->second;
}

int FallbackAssetMetrics::clipFrameCount(std::string_view clipId) {
    auto it = frames_.find(clipId);
    return it == frames_.end() ? 0 : it->second;
}

void FallbackAssetMetrics::setImageSize(const std::string& assetId, float width, float height) {
    sizes_[assetId] = {width, height};
}

void FallbackAssetMetrics::setClipFrameCount(const std::string& clipId, int frames) {
    frames_[clipId] = frames;
}

}  // namespace platform::ui
