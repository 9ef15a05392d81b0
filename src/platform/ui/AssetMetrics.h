#pragma once

#include <string>
#include <string_view>

namespace platform::ui {

// What layout needs to know about pictures without loading them for drawing: a picture's
// natural size and the number of frames of an animated clip. The SDL runtime installs one that
// reads the asset files; the fallback knows what a test tells it and nothing else.
class AssetMetrics {
  public:
    struct Size {
        float width = 0;
        float height = 0;
        friend bool operator==(const Size&, const Size&) = default;
    };

    virtual ~AssetMetrics() = default;

    // Natural size in design pixels; 0 x 0 for an unknown or missing picture.
    virtual Size imageSize(std::string_view assetId) = 0;
    // Frames found in the clip folder assets/<clipId>/ (00, 01, ...); 0 when none.
    virtual int clipFrameCount(std::string_view clipId) = 0;

    // The asset id of frame `frame` of a clip: "<clipId>/00", "<clipId>/01", ...
    static std::string clipFrameId(std::string_view clipId, int frame);

    static AssetMetrics& current();
    class ScopedInstall {
      public:
        explicit ScopedInstall(AssetMetrics& metrics);
        ~ScopedInstall();
        ScopedInstall(const ScopedInstall&) = delete;
        ScopedInstall& operator=(const ScopedInstall&) = delete;

      private:
        AssetMetrics* previous_;
    };
};

}  // namespace platform::ui
