/*
 * Checks how labels, bitmap images, filled rectangles and bordered boxes measure themselves and
 * what they draw. Sizes are read straight from the components, while drawing is checked by
 * rendering a stage into a canvas that records its commands. Text widths rest on a fixed advance
 * per character and picture sizes on metrics registered by the test, so expected values can be
 * worked out by hand. Asset metrics must be installed and filled in before a picture is measured.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Observable.h"
#include "platform/ui/BitmapImage.h"
#include "platform/ui/BorderContainer.h"
#include "platform/ui/FallbackAssetMetrics.h"
#include "platform/ui/FilledRect.h"
#include "platform/ui/Group.h"
#include "platform/ui/Label.h"
#include "platform/ui/RecordingCanvas.h"
#include "platform/ui/Render.h"
#include "platform/ui/RichText.h"
#include "platform/ui/VerticalLayout.h"

using namespace platform::ui;

TEST(Label, MeasuresItsLinesAndFollowsTextChanges) {
    Label label("hello");  // 16 px text face: 8 px a character, 20 px a line
    EXPECT_FLOAT_EQ(label.width(), 40);
    EXPECT_FLOAT_EQ(label.height(), 20);
    label.text = "two\nlines!";
    // The longest line decides the width: "lines!" has 6 characters, 6 * 8 = 48. Two lines of 20
    // give the height.
    EXPECT_FLOAT_EQ(label.width(), 48);
    EXPECT_FLOAT_EQ(label.height(), 40);
    label.setFontSize(32);
    // Twice the font size doubles the advance to 16 px, and 6 * 16 = 96.
    EXPECT_FLOAT_EQ(label.width(), 96);
}

TEST(Label, AlignsLinesAndDrawsThemWithItsStyle) {
    Stage stage;
    auto& label = stage.content().add<Label>("ab\nabcd");
    label.setSize(100, 100);
    label.setTextAlign(TextAlign::Center);
    label.setVerticalAlign(VerticalAlign::Bottom);
    label.setColor(Color::rgb(0x123456));
    label.setBold(true);  // 9.6 px a character
    RecordingCanvas canvas;
    renderStage(stage, canvas);
    // An ASSERT, because the search result below is dereferenced without a check.
    ASSERT_EQ(canvas.texts(), (std::vector<std::string>{"ab", "abcd"}));
    const auto& first = *canvas.find("ab");
    // Two bold characters are 2 * 9.6 = 19.2 wide, and each line is centred by itself. The two
    // lines are 40 high together, so aligned to the bottom of 100 they start at 60.
    EXPECT_FLOAT_EQ(first.local.x, (100 - 19.2f) / 2);
    EXPECT_FLOAT_EQ(first.local.y, 60);
    EXPECT_EQ(first.style.color, Color::rgb(0x123456));
    EXPECT_TRUE(first.style.bold);
}

TEST(Label, WrapsToTheWidthItsLayoutGives) {
    Group column(std::make_unique<VerticalLayout>());
    column.setWidth(100);
    column.layout().setGap(0);
    auto text = std::make_shared<RichText>("one two three four");  // 144 px unwrapped
    text->setPercentWidth(100);
    column.addChild(text);
    // The text gets its width from the layout, so it cannot know where to break before this call.
    column.validate();
    EXPECT_FLOAT_EQ(text->width(), 100);
    // The lines are "one two" and "three four", the second being 10 * 8 = 80 wide. The text still
    // reports the full 100, because its width comes from the percentage and not from its longest
    // line.
    ASSERT_EQ(text->lines().size(), 2u);  // "one two three" is 104 px, too wide
    EXPECT_FLOAT_EQ(text->height(), 40);
    EXPECT_FLOAT_EQ(column.height(), 40);
}

TEST(Label, TextIsBindable) {
    struct Model : platform::Observable {
        platform::Property<std::string> name{this, "name", "Ann"};
    } model;
    Label label;
    // Binding calls the function at once with the current value, so the label reads "Ann" before
    // the model has changed.
    auto binding = model.name.bind([&](const std::string& v) { label.text = v; });
    EXPECT_EQ(label.text(), "Ann");
    model.name = "Bo";
    EXPECT_EQ(label.text(), "Bo");
}

TEST(BitmapImage, MeasuresNaturalSizeAndPlacesThePictureByScaleMode) {
    FallbackAssetMetrics assets;
    AssetMetrics::ScopedInstall install(assets);
    assets.setImageSize("images/ui/wide", 200, 100);
    BitmapImage image("images/ui/wide");
    EXPECT_FLOAT_EQ(image.width(), 200);
    EXPECT_FLOAT_EQ(image.height(), 100);
    image.setSize(100, 100);
    struct Case {
        BitmapImage::ScaleMode mode;
        Rect expected;
    };
    // The picture is 200 by 100 in a box of 100 by 100. Letterbox takes the smaller scale, 0.5,
    // giving 100 by 50 with 25 left above. Zoom takes the larger, 1, so the picture is 100 too
    // wide and starts at -50. None keeps the natural size at the origin, without centring.
    for (auto [mode, expected] : {Case{BitmapImage::ScaleMode::Stretch, {0, 0, 100, 100}},
                                  Case{BitmapImage::ScaleMode::Letterbox, {0, 25, 100, 50}},
                                  Case{BitmapImage::ScaleMode::Zoom, {-50, 0, 200, 100}},
                                  Case{BitmapImage::ScaleMode::None, {0, 0, 200, 100}}}) {
        image.setScaleMode(mode);
        EXPECT_EQ(image.pictureRect(), expected) << static_cast<int>(mode);
    }
    // No size was registered for this name, so it measures as zero instead of failing.
    BitmapImage missing("images/ui/missing");
    EXPECT_FLOAT_EQ(missing.width(), 0);
}

TEST(BitmapImage, ZoomCutsTheOverflowAndFillsDraw) {
    FallbackAssetMetrics assets;
    AssetMetrics::ScopedInstall install(assets);
    assets.setImageSize("images/ui/wide", 200, 100);
    Stage stage;
    auto& back = stage.content().add<FilledRect>(Color::rgb(0x00ff00));
    back.setSize(10, 10);
    // The radius is what turns the fill into a rounded rectangle command.
    back.setRadius(3);
    auto& image = stage.content().add<BitmapImage>("images/ui/wide");
    image.move(10, 10);
    image.setSize(100, 100);
    image.setScaleMode(BitmapImage::ScaleMode::Zoom);
    RecordingCanvas canvas;
    renderStage(stage, canvas);
    ASSERT_EQ(canvas.commands().size(), 2u);
    EXPECT_EQ(canvas.commands()[0].kind, RecordingCanvas::Kind::FillRoundRect);
    const auto& picture = *canvas.find("images/ui/wide");
    // The picture starts 50 left of an image placed at x 10, hence -40. The recorded rectangle
    // keeps its full size, and the clip, equal to the image's bounds, does the cutting.
    EXPECT_EQ(picture.global, (Rect{-40, 10, 200, 100}));
    EXPECT_EQ(picture.clip, (Rect{10, 10, 100, 100}));
}

TEST(FilledRect, GradientIsOneCallAndTheDefaultPaintsBands) {
    Stage stage;
    auto& panel = stage.content().add<FilledRect>(Color::rgb(0xffffff));
    panel.setSize(10, 8);
    std::vector<GradientStop> stops{{0, Color::rgb(0x000000)}, {1, Color::rgb(0xff0000)}};
    panel.setGradient(stops);
    RecordingCanvas canvas;
    renderStage(stage, canvas);
    ASSERT_EQ(canvas.commands().size(), 1u);
    EXPECT_EQ(canvas.commands()[0].kind, RecordingCanvas::Kind::Gradient);
    EXPECT_EQ(canvas.commands()[0].stops, stops);

    // A canvas without smooth shading gets 2-pixel bands of the colour at each band's middle.
    class Banding : public RecordingCanvas {
      public:
        void fillGradient(const Rect& r, std::span<const GradientStop> s, bool v) override {
            // Calls the base canvas directly and so steps past the recording override, which would
            // store one gradient command. The fills made by the default version are then recorded
            // one by one.
            Canvas::fillGradient(r, s, v);
        }
    } bands;
    renderStage(stage, bands);
    ASSERT_EQ(bands.commands().size(), 4u);
    EXPECT_EQ(bands.commands()[0].local, (Rect{0, 0, 10, 2}));
    // Bands of 2 over a height of 8 make four. The first has its middle at y 1, and 255 / 8 rounds
    // to 32, or 0x20. The last has it at y 7, where 255 * 7 / 8 rounds to 223, or 0xdf.
    EXPECT_EQ(bands.commands()[0].color, Color::rgb(0x200000));  // 1/8 of the way
    EXPECT_EQ(bands.commands()[3].color, Color::rgb(0xdf0000));  // 7/8
}

TEST(Label, MaximumWidthMakesAWrappingTextBreakInsideAColumn) {
    Group box(std::make_unique<VerticalLayout>());
    box.layout().setPadding(0);
    // A limit, not a width: the box is still measured from its content and may end up narrower
    // than 100.
    box.setMaxWidth(100);
    auto text = std::make_shared<RichText>("one two three four");  // 144 px in one line
    text->setPercentWidth(100);
    box.addChild(text);
    box.validate();
    // Broken at 100 into "one two" and "three four", the text is 80 wide and so is the box.
    EXPECT_FLOAT_EQ(box.width(), 80);
    EXPECT_EQ(text->lines().size(), 2u);
    EXPECT_FLOAT_EQ(box.height(), 40);
}

TEST(BorderContainer, DrawsItsBoxBehindItsChildrenAndTakesTouches) {
    Stage stage;
    auto& box = stage.content().add<BorderContainer>();
    box.setSize(100, 50);
    box.setBackground(Color::rgb(0x223344));
    box.setCornerRadius(4);
    box.setBorder(Color::rgb(0xffffff), 2);
    box.add<Label>("in");
    RecordingCanvas canvas;
    renderStage(stage, canvas);
    // Commands are recorded in painting order: background, then border, then the child on top of
    // both.
    ASSERT_EQ(canvas.commands().size(), 3u);
    EXPECT_EQ(canvas.commands()[0].kind, RecordingCanvas::Kind::FillRoundRect);
    EXPECT_EQ(canvas.commands()[1].kind, RecordingCanvas::Kind::StrokeRect);
    EXPECT_EQ(canvas.commands()[2].subject, "in");
    // The label is just 16 by 20, so this point misses it and the box itself takes the touch.
    EXPECT_EQ(stage.hitTest({90, 40}), &box);
}
