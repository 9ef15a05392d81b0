/*
 * Gives layout code one shared source of picture sizes: the installed metrics, or a fallback built
 * on first need.
 */
#include "platform/ui/AssetMetrics.h"

#include <cstdio>

#include "platform/ui/FallbackAssetMetrics.h"

namespace platform::ui {

namespace {
AssetMetrics*& installed() {
    static AssetMetrics* m = nullptr;
    return m;
}
}  // namespace

// At least two digits: frame 3 ends in "/03", frame 100 in "/100".
std::string AssetMetrics::clipFrameId(std::string_view clipId, int frame) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d", frame);
    std::string id(clipId);
    id += '/';
    id += digits;
    return id;
}

AssetMetrics& AssetMetrics::current() {
    if (!installed()) {
        static FallbackAssetMetrics fallback;
        return fallback;
    }
    return *installed();
}

// Does not own the metrics, which must outlive the scope. Nested scopes must end in reverse order;
// a null previous_ brings the fallback back.
AssetMetrics::ScopedInstall::ScopedInstall(AssetMetrics& metrics) : previous_(installed()) {
    installed() = &metrics;
}
AssetMetrics::ScopedInstall::~ScopedInstall() {
    installed() = previous_;
}

}  // namespace platform::ui
