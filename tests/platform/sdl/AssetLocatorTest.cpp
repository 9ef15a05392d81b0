/*
 * Checks how an asset id or a program's folder leads to files on disk, and what the picture and
 * font libraries do with those files. Most tests build a small tree in a temporary folder, point a
 * locator or library at it and compare the resulting paths. The later tests follow failures: an
 * unusable picture or font gives null, is remembered, and is logged once however often it is asked
 * for. A log capture therefore has to exist before the first request that may fail.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "AssetFolder.h"
#include "LogCapture.h"
#include "platform/sdl/AssetLocator.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/ImageLibrary.h"

namespace fs = std::filesystem;
using platform::sdl::AssetLocator;
using platform::sdl::FontLibrary;
using platform::sdl::ImageLibrary;

TEST(AssetLocator, AcceptsOnlyPlainRelativeIds) {
    // The rejected rows show the rules: no leading or trailing slash, no empty, "." or ".." part,
    // and no backslash, space or tilde. The leading slash matters because joining an absolute path
    // to a folder with the filesystem library discards the folder.
    const struct {
        const char* id;
        bool valid;
    } cases[] = {
        {"images/monsters/monster_01", true},
        {"clips/magic/03", true},
        {"images/ui/back-button", true},
        {"music/menu", true},
        {"", false},
        {"/etc/passwd", false},
        {"images/../../secret", false},
        {"..", false},
        {"images//monster", false},
        {"images/./monster", false},
        {"images/monster/", false},
        {"images\\monster", false},
        {"images/mon ster", false},
        {"images/~monster", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AssetLocator::isValidId(c.id), c.valid) << "id \"" << c.id << "\"";
    }
}

TEST(AssetLocator, FindsPicturesClipFramesAndSounds) {
    AssetFolder folder;
    folder.writeSvg("images/a.svg", 10, 10, "red");
    // The locator goes by the file's name and does not look inside, so this one is still found
    // below. Whether it decodes is a matter for ImageLibrary.
    folder.write("images/b.png", "not really a png");
    folder.writeSvg("clips/spin/00.svg", 4, 4, "red");
    folder.writeSvg("clips/spin/01.svg", 4, 4, "red");
    folder.write("clips/spin/02.png", "x");
    folder.writeSvg("clips/spin/04.svg", 4, 4, "red");  // after a gap: not a frame
    folder.writeWav("sounds/pop.wav", 10);
    AssetLocator assets(folder.root());

    EXPECT_EQ(assets.image("images/a"), folder.root() / "images/a.svg");
    EXPECT_EQ(assets.image("images/b"), folder.root() / "images/b.png");
    EXPECT_EQ(assets.image("clips/spin/01"), folder.root() / "clips/spin/01.svg");
    // The id of a clip's folder stands for its first frame when it is used as a picture.
    EXPECT_EQ(assets.image("clips/spin"), folder.root() / "clips/spin/00.svg");
    EXPECT_FALSE(assets.image("images/none"));
    // The picture exists below the root, but an id that climbs out of the asset folder gives no
    // path.
    EXPECT_FALSE(assets.image("../images/a"));
    // Frames count up from 00 until a number is absent, and SVG and PNG may be mixed: 00, 01 and
    // 02 are taken, 03 is not there, and so 04 is left out.
    EXPECT_EQ(assets.clipFrames("clips/spin").size(), 3u);
    EXPECT_TRUE(assets.clipFrames("images/a").empty());
    EXPECT_EQ(assets.sound("sounds/pop"), folder.root() / "sounds/pop.wav");
    EXPECT_FALSE(assets.sound("sounds/none"));
}

TEST(AssetLocator, AnExecutableFindsTheAssetsBesideItOrInTheTreeItIsInstalledIn) {
    const struct {
        const char* name;
        std::vector<std::string> folders;  // made below the temporary tree
        // The folder that holds the program, not the path of the program file itself. An installed
        // program in usr/bin reaches its assets one level up, through usr/share.
        std::string executable;
        std::string expected;  // empty: the fallback
    } cases[] = {
        {"beside the executable", {"game/assets"}, "game", "game/assets"},
        {"installed: bin/ and share/vellodrim/assets",
         {"usr/bin", "usr/share/vellodrim/assets"},
         "usr/bin",
         "usr/share/vellodrim/assets"},
        {"beside comes first",
         {"usr/bin/assets", "usr/share/vellodrim/assets"},
         "usr/bin",
         "usr/bin/assets"},
        {"another game's share folder is not ours",
         {"usr/bin", "usr/share/othergame/assets"},
         "usr/bin",
         ""},
        {"nothing: the fallback", {"build"}, "build", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AssetFolder tree;
        for (const auto& f : c.folders) {
            // The folders stay empty, so a root is chosen because it exists and not for what it
            // contains.
            fs::create_directories(tree.root() / f);
        }
        // The test does not create this folder; rootFor has to hand the fallback back just as it
        // was given.
        const fs::path fallback = "/source/assets";
        const fs::path expected = c.expected.empty() ? fallback : tree.root() / c.expected;
        EXPECT_EQ(AssetLocator::rootFor(tree.root() / c.executable, fallback), expected);
        // SDL's base path ends with a separator.
        EXPECT_EQ(AssetLocator::rootFor((tree.root() / c.executable).string() + "/", fallback),
                  expected);
    }
    EXPECT_EQ(AssetLocator::rootFor("", "/source/assets"), "/source/assets");
}

// The source tree's assets back up the programs of the build tree only; an installed game looks
// in its own tree alone, and with nothing there its asset folder is one that is missing.
TEST(AssetLocator, OnlyAProgramOfTheBuildTreeFallsBackToTheSourceTree) {
    const auto ours = AssetLocator::searchFolders();
    // The source tree comes last, so it is used only when neither of the two places near the
    // program exists.
    ASSERT_EQ(ours.size(), 3u);
    EXPECT_EQ(ours.back(), fs::path(VELLODRIM_ASSET_DIR));

    AssetFolder tree;
    fs::create_directories(tree.root() / "usr/bin");
    const auto installed = AssetLocator::foldersFor(tree.root() / "usr/bin", "");
    EXPECT_EQ(installed, (std::vector<fs::path>{tree.root() / "usr/bin/assets",
                                                tree.root() / "usr/share/vellodrim/assets"}));
    // Only usr/bin was made, so neither candidate exists and the last one searched comes back.
    EXPECT_EQ(AssetLocator::rootFor(tree.root() / "usr/bin", ""), installed.back());
}

TEST(FontLibrary, EachFaceIsTakenFromTheFontsBesideTheAssetsWhenItIsThere) {
    // Both paths are fixed when the tests are compiled, but the files must also be there when they
    // run: one is copied below and both are opened.
    const fs::path builtDisplay = VELLODRIM_FONT_DISPLAY;
    const fs::path builtText = VELLODRIM_FONT_TEXT;
    AssetFolder tree;
    // The fonts folder is a sibling of the asset folder, so share/assets goes with share/fonts.
    fs::create_directories(tree.root() / "share/assets");
    // Nothing beside: the fonts the build found.
    auto files = FontLibrary::filesFor(tree.root() / "share/assets");
    EXPECT_EQ(files.display, builtDisplay.string());
    EXPECT_EQ(files.text, builtText.string());
    // Only the text face beside: it comes from there, the display face still from the system.
    fs::create_directories(tree.root() / "share/fonts");
    // The copy keeps its file name, because a face beside the assets is recognised by the name of
    // the font the build found.
    fs::copy_file(builtText, tree.root() / "share/fonts" / builtText.filename());
    // With a trailing slash, parent_path of share/assets/ is share/assets and not share. Both
    // spellings must still lead to share/fonts.
    for (const fs::path& root : {tree.root() / "share/assets", tree.root() / "share/assets/"}) {
        files = FontLibrary::filesFor(root);
        EXPECT_EQ(files.display, builtDisplay.string());
        EXPECT_EQ(fs::path(files.text), tree.root() / "share/fonts" / builtText.filename());
    }
    // Opening the mixed pair shows that the chosen paths lead to usable fonts, one from each
    // place.
    FontLibrary fonts(files);
    EXPECT_NE(fonts.font(FontLibrary::Face::TEXT, 20), nullptr);
    EXPECT_NE(fonts.font(FontLibrary::Face::DISPLAY, 20), nullptr);
}

TEST(ImageLibrary, ReadsNaturalSizesAndRemembersMissingAndDamagedPictures) {
    AssetFolder folder;
    folder.writeSvg("images/wide.svg", 120, 40, "#00ff00");
    folder.write("images/broken.png", "not a picture at all");
    folder.writeSvg("clips/blink/00.svg", 8, 8, "red");
    folder.writeSvg("clips/blink/01.svg", 8, 8, "blue");
    ImageLibrary images{AssetLocator(folder.root())};

    const auto* wide = images.picture("images/wide");
    ASSERT_TRUE(wide);
    EXPECT_TRUE(wide->svg);
    // The natural size is the document's own width and height, before any scaling for the screen.
    EXPECT_DOUBLE_EQ(wide->natural.width, 120);
    EXPECT_DOUBLE_EQ(wide->natural.height, 40);
    EXPECT_EQ(images.picture("images/wide"), wide);  // read once

    EXPECT_FALSE(images.picture("images/broken"));
    EXPECT_FALSE(images.picture("images/absent"));
    // A damaged file and an absent one end up in the same set, which is keyed by id and not by
    // file path. A picture that was read stays out of it.
    EXPECT_EQ(images.missing().count("images/broken"), 1u);
    EXPECT_EQ(images.missing().count("images/absent"), 1u);
    EXPECT_EQ(images.missing().count("images/wide"), 0u);

    EXPECT_EQ(images.clipFrameCount("clips/blink"), 2);
    // A clip with no folder counts as having no frames, so a caller gets 0 and not an error.
    EXPECT_EQ(images.clipFrameCount("clips/none"), 0);
    ASSERT_TRUE(images.picture("clips/blink/01"));
}

// A picture that is not there or does not decode draws nothing; the log says so once, naming
// the file (or the id and the folder it is missing from) and the reason.
TEST(ImageLibrary, SaysEachUnusablePictureOnceWithItsFileAndTheReason) {
    AssetFolder folder;
    folder.write("images/broken.png", "not a picture at all");
    folder.writeSvg("images/fine.svg", 10, 10, "red");
    ImageLibrary images{AssetLocator(folder.root())};
    LogCapture log;
    // The second round repeats the same ids. Its answers must come from what the library
    // remembers, or the counts below would be 2.
    for (int twice = 0; twice < 2; ++twice) {
        images.picture("images/broken");
        images.picture("images/absent");
        images.picture("images/fine");
        images.picture("");  // no picture at all, not a missing one
    }
    const auto broken = (folder.root() / "images/broken.png").string();
    EXPECT_EQ(log.count({"Picture " + broken, "cannot be decoded", "Unsupported"}), 1);
    EXPECT_EQ(log.count({"Picture images/absent", folder.root().string()}), 1);
    // Two lines in all, one for each unusable picture: the good one adds nothing, and neither does
    // the request that names no picture.
    EXPECT_EQ(log.lines().size(), 2u) << log.lines().back();

    // Found damaged when it is rasterised: said once with its file.
    images.markDamaged("images/fine");
    // Marking the same picture again must stay silent. The total of 3 at the end is the two lines
    // from the lookups plus one from the first mark.
    images.markDamaged("images/fine");
    EXPECT_EQ(
        log.count({"Picture " + (folder.root() / "images/fine.svg").string(), "cannot be decoded"}),
        1);
    EXPECT_EQ(log.lines().size(), 3u);
}

TEST(FontLibrary, AFaceWhoseFileDoesNotOpenIsSaidOnceWithItsFileAndTheReason) {
    AssetFolder folder;
    folder.write("fonts/broken.ttf", "not a font");
    const auto broken = (folder.root() / "fonts/broken.ttf").string();
    LogCapture log;
    // Only the display face gets the broken file, so the loop can show that its failure leaves the
    // text face working.
    FontLibrary fonts({broken, VELLODRIM_FONT_TEXT});
    // Each size is a separate request to open the face. The failure belongs to the file and not to
    // the size, so three failed requests still make one log line.
    for (const int size : {12, 20, 40}) {
        EXPECT_EQ(fonts.font(FontLibrary::Face::DISPLAY, size), nullptr);
        EXPECT_NE(fonts.font(FontLibrary::Face::TEXT, size), nullptr);
    }
    ASSERT_EQ(log.lines().size(), 1u);
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // that the line begins with this text. The reason after the colon is left open, as its wording
    // comes from the font library.
    EXPECT_EQ(log.lines()[0].rfind("Font " + broken + " cannot be opened: ", 0), 0u)
        << log.lines()[0];
    EXPECT_FALSE(fonts.openError(FontLibrary::Face::DISPLAY).empty());
    EXPECT_EQ(fonts.openError(FontLibrary::Face::TEXT), "");
    // Counted again because asking for the error text must not log the failure a second time.
    EXPECT_EQ(log.lines().size(), 1u);
}
