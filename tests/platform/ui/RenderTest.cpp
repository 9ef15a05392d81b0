/*
 * Checks the order, position, opacity and clip with which a component tree reaches the canvas.
 * Each swatch drawn gives one rectangle and one text, so the recorded texts tell which components
 * were drawn and in what order.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/ui/RecordingCanvas.h"
#include "platform/ui/Render.h"

using namespace platform::ui;

namespace {
// A component that draws its bounds and its name as text.
class Swatch : public Component {
  public:
    explicit Swatch(const char* n) { setName(n); }
    void draw(Canvas& canvas) override {
        // The fill comes first and the text second; the index into the recorded commands below
        // counts on that order.
        canvas.fillRect(bounds(), Color::rgb(0xff0000));
        canvas.drawText(name(), {0, 0}, TextStyle{});
    }
};
}  // namespace

TEST(Render, DrawsDepthFirstUnderTransformAlphaAndClip) {
    Stage stage;
    auto parent = std::make_shared<Swatch>("parent");
    auto child = std::make_shared<Swatch>("child");
    auto hidden = std::make_shared<Swatch>("hidden");
    parent->move(100, 100);
    parent->setSize(50, 50);
    parent->setAlpha(0.5);
    parent->setScale(2);
    parent->setClipContent(true);
    child->move(10, 10);
    child->setSize(100, 10);
    child->setAlpha(0.5);
    hidden->setVisible(false);
    stage.content().addChild(parent);
    parent->addChild(child);
    stage.content().addChild(hidden);

    RecordingCanvas canvas;
    ASSERT_TRUE(stage.needsRedraw());
    renderStage(stage, canvas);
    EXPECT_FALSE(stage.needsRedraw());
    EXPECT_EQ(canvas.texts(), (std::vector<std::string>{"parent", "child"}));
    const auto* c = canvas.find("child");
    ASSERT_NE(c, nullptr);
    // The child's origin is 100 + 10 * 2 = 120 on both axes. Its opacity is 0.5 * 0.5, and its
    // clip is the parent's 50 x 50 box doubled.
    EXPECT_EQ(c->global, (Rect{120, 120, 0, 0}));
    EXPECT_FLOAT_EQ(c->alpha, 0.25f);
    EXPECT_EQ(c->clip, (Rect{100, 100, 100, 100}));
    // Commands 0 and 1 are the parent's fill and text, so 2 is the child's fill. Its rectangle is
    // recorded whole, 200 x 20, though the clip is only 100 wide.
    const auto& fill = canvas.commands()[2];
    EXPECT_EQ(fill.kind, RecordingCanvas::Kind::FillRect);
    EXPECT_EQ(fill.global, (Rect{120, 120, 200, 20}));
    EXPECT_EQ(canvas.find("parent")->clip, (Rect{0, 0, 480, 800})) << "clip covers only children";
}

TEST(Render, SkipsTransparentSubtreesAndFullyClippedChildren) {
    Stage stage;
    auto faded = std::make_shared<Swatch>("faded");
    // Opacity 0 drops the component and its children alike, whereas an empty clip drops only the
    // children: "empty" itself is still drawn.
    faded->setAlpha(0);
    faded->add<Swatch>("under faded");
    auto empty = std::make_shared<Swatch>("empty");
    empty->setClipContent(true);
    empty->setSize(0, 0);
    empty->add<Swatch>("under empty").setSize(10, 10);
    stage.content().addChild(faded);
    stage.content().addChild(empty);
    RecordingCanvas canvas;
    renderStage(stage, canvas);
    EXPECT_EQ(canvas.texts(), (std::vector<std::string>{"empty"}));
}
