#pragma once

#include "platform/core/Scheduler.h"
#include "platform/ui/AssetMetrics.h"
#include "platform/ui/FallbackAssetMetrics.h"

// A manual clock, and frame counts for the menus' clips, for tests of single widgets.
struct MenuTestClock {
    platform::Scheduler clock;
    platform::Scheduler::ScopedInstall install{clock};
    platform::ui::FallbackAssetMetrics metrics = [] {
        platform::ui::FallbackAssetMetrics m;
        for (const char* clip : {"images/ui/promo_corvane", "images/ui/promo_android",
                                 "images/ui/promo_quillfen_anim", "images/ui/help_arrow"}) {
            m.setClipFrameCount(clip, 24);
        }
        return m;
    }();
    platform::ui::AssetMetrics::ScopedInstall metricsInstall{metrics};
};
