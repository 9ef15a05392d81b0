#include <gtest/gtest.h>

#include "AssetFolder.h"
#include "platform/sdl/AssetLocator.h"
#include "platform/sdl/ImageLibrary.h"

using platform::sdl::AssetLocator;
using platform::sdl::ImageLibrary;

TEST(AssetLocator, AcceptsOnlyPlainRelativeIds) {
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
    EXPECT_EQ(assets.image("clips/spin"), folder.root() / "clips/spin/00.svg");
    EXPECT_FALSE(assets.image("images/none"));
    EXPECT_FALSE(assets.image("../images/a"));
    EXPECT_EQ(assets.clipFrames("clips/spin").size(), 3u);
    EXPECT_TRUE(assets.clipFrames("images/a").empty());
    EXPECT_EQ(assets.sound("sounds/pop"), folder.root() / "sounds/pop.wav");
    EXPECT_FALSE(assets.sound("sounds/none"));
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
    EXPECT_DOUBLE_EQ(wide->natural.width, 120);
    EXPECT_DOUBLE_EQ(wide->natural.height, 40);
    EXPECT_EQ(images.picture("images/wide"), wide);  // read once

    EXPECT_FALSE(images.picture("images/broken"));
    EXPECT_FALSE(images.picture("images/absent"));
    EXPECT_EQ(images.missing().count("images/broken"), 1u);
    EXPECT_EQ(images.missing().count("images/absent"), 1u);
    EXPECT_EQ(images.missing().count("images/wide"), 0u);

    EXPECT_EQ(images.clipFrameCount("clips/blink"), 2);
    EXPECT_EQ(images.clipFrameCount("clips/none"), 0);
    ASSERT_TRUE(images.picture("clips/blink/01"));
}
