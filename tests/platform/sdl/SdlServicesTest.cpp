#include <gtest/gtest.h>

#include "platform/sdl/SdlClipboard.h"
#include "platform/sdl/SdlUrlOpener.h"

// Refused addresses never reach SDL, so this runs without a desktop to open anything.
TEST(SdlUrlOpener, RefusesEverythingButWebAndMailAddresses) {
    platform::sdl::SdlUrlOpener opener;
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "/usr/bin/xterm",
                            "https://example.com/a b", "smb://host/share"}) {
        EXPECT_FALSE(opener.openUrl(url)) << url;
    }
}

TEST(SdlClipboard, WithoutAVideoSubsystemNothingIsCopiedAndNothingBreaks) {
    platform::sdl::SdlClipboard clipboard;
    EXPECT_FALSE(clipboard.setText("text"));
}
