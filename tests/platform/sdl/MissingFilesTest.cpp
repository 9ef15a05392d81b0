/*
 * Builds small installed trees in a temporary folder, runs the startup check on them and compares
 * its findings, its log lines and its message to the player with what each case took away or
 * damaged. The places expected in the message are collected along the way, so the wording checks
 * at the end follow from the findings checked before.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "AssetFolder.h"
#include "LogCapture.h"
#include "platform/sdl/MissingFiles.h"

namespace fs = std::filesystem;
using platform::sdl::MissingFiles;

namespace {
bool holds(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}
}  // namespace

// An installed tree (assets and fonts side by side) with pieces taken away or broken: whatever
// cannot be found at all is named with every place the game looked, in both languages.
TEST(MissingFiles, NamesWhatCannotBeFoundAndEveryPlaceTheGameLooked) {
    const fs::path systemText = VELLODRIM_FONT_TEXT;
    const fs::path systemDisplay = VELLODRIM_FONT_DISPLAY;
    struct Case {
        const char* name;
        std::vector<std::string> folders;  // looked in, in order (below the tree)
        bool makeAssets;                   // tree/share/assets exists
        bool breakOwnFont;                 // tree/share/fonts holds a damaged text face
        bool assetsMissing;
        bool fontMissing;
    };
    // The first case has no bin/assets, so one existing folder out of the list is enough. The
    // first two have no fonts of their own and rely on the system's faces; in the third, a damaged
    // face beside the assets counts as missing although the system's copy is among the places.
    const Case cases[] = {
        {"everything there", {"bin/assets", "share/assets"}, true, false, false, false},
        {"no asset folder", {"bin/assets", "share/assets"}, false, false, true, false},
        {"the installed text face is damaged", {"share/assets"}, true, true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AssetFolder tree;
        if (c.makeAssets) {
            fs::create_directories(tree.root() / "share/assets");
        }
        if (c.breakOwnFont) {
            tree.write("share/fonts/" + systemText.filename().string(), "not a font");
        }
        std::vector<fs::path> folders;
        for (const auto& f : c.folders) {
            folders.push_back(tree.root() / f);
        }
        // Has to exist before the check runs, or the lines the check logs would be lost.
        LogCapture log;
        const auto missing = MissingFiles::check(folders);
        EXPECT_EQ(missing.any(), c.assetsMissing || c.fontMissing);
        // Either every folder is reported, in the order it was looked in, or none is.
        EXPECT_EQ(missing.assetFolders, c.assetsMissing ? folders : std::vector<fs::path>{});
        // An assertion rather than an expectation, because fonts[0] is read below.
        ASSERT_EQ(missing.fonts.size(), c.fontMissing ? 1u : 0u);
        if (!missing.any()) {
            EXPECT_TRUE(log.lines().empty());
            continue;
        }
        std::vector<fs::path> looked = missing.assetFolders;
        if (c.fontMissing) {
            const fs::path own = tree.root() / "share/fonts" / systemText.filename();
            EXPECT_EQ(missing.fonts[0].places, (std::vector<fs::path>{own, systemText}));
            EXPECT_FALSE(missing.fonts[0].reason.empty());
            // The damaged file is logged once, with its path, so a broken font can be told from an
            // absent one.
            EXPECT_EQ(log.count({"Font " + own.string(), "cannot be opened"}), 1);
            looked.insert(looked.end(), {own, systemText});
        }
        for (const char* language : {"en", "ru"}) {
            SCOPED_TRACE(language);
            const auto text = missing.message(language);
            EXPECT_TRUE(holds(text, "Vellodrim"));
            EXPECT_TRUE(holds(text, language == std::string("ru") ? "Игра" : "cannot start"));
            for (const auto& place : looked) {
                // The indent and the line break are part of the match: each place must stand on a
                // line of its own.
                EXPECT_TRUE(holds(text, "    " + place.string() + "\n")) << place << "\n" << text;
            }
            EXPECT_EQ(holds(text, systemText.filename().string()), c.fontMissing);
            // The display face is intact in all the cases, so naming it would send the player
            // after the wrong file.
            EXPECT_FALSE(holds(text, systemDisplay.filename().string()));
        }
    }
}
