/*
 * Exercises the component tree without a window: parent and child links, sizing, coordinate
 * conversion, hit testing, and the notices sent to a stage. Trees are built from plain components
 * with fixed boxes, changed through the public setters, and then queried. Tests that need no stage
 * use a bare root component. The invalidation tests depend on order: the stage must be marked as
 * drawn before a change, or the redraw flag could be left over from an earlier step.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/ui/Component.h"
#include "platform/ui/Stage.h"

using namespace platform::ui;

namespace {
// The position is relative to whichever parent the box is added to later. Its size is explicit, so
// it outranks sizes from layout or measuring.
std::shared_ptr<Component> box(float x, float y, float w, float h, const char* name = "") {
    auto c = std::make_shared<Component>();
    c->move(x, y);
    c->setSize(w, h);
    c->setName(name);
    return c;
}
}  // namespace

TEST(ComponentTree, AddingMovesAChildAndKeepsOrder) {
    Component a, b;
    auto child = box(0, 0, 10, 10, "c");
    auto other = box(0, 0, 10, 10, "o");
    a.addChild(child);
    // Inserting at 0 pushes the child added first to index 1.
    a.addChildAt(other, 0);
    EXPECT_EQ(&a.childAt(0), other.get());
    EXPECT_EQ(a.childIndex(*child), 1);
    // Adding to b also detaches the child from a, with no removal by the caller. That leaves a
    // with one child and -1 for the one that moved.
    b.addChild(child);
    EXPECT_EQ(child->parent(), &b);
    EXPECT_EQ(a.numChildren(), 1u);
    EXPECT_EQ(a.childIndex(*child), -1);
    // A component cannot become its own ancestor's child.
    child->addChild(std::shared_ptr<Component>(&b, [](Component*) {}));
    // The shared pointer passed just above has a deleter that does nothing, because b lives on the
    // stack. The add is refused since child already sits under b, so b still has no parent.
    EXPECT_EQ(b.parent(), nullptr);
    EXPECT_EQ(b.findByName("c"), child.get());
    // Removal hands back the owning pointer. A second removal finds nothing and returns null.
    EXPECT_EQ(b.removeChild(*child), child);
    EXPECT_EQ(child->parent(), nullptr);
    EXPECT_EQ(b.removeChild(*child), nullptr);
}

TEST(ComponentTree, SizeIsExplicitThenLayoutThenMeasured) {
    Component parent;
    auto child = box(5, 7, 20, 30);
    parent.addChild(child);
    // With no size of its own, the parent reaches to the child's far edges: 5 + 20 = 25 wide and 7
    // + 30 = 37 high.
    EXPECT_FLOAT_EQ(parent.width(), 25);
    EXPECT_FLOAT_EQ(parent.height(), 37);
    child->setWidth(40);
    EXPECT_FLOAT_EQ(parent.width(), 45);
    child->setLayoutSize(100, 100);
    EXPECT_FLOAT_EQ(child->width(), 40);  // explicit wins
    EXPECT_FLOAT_EQ(child->height(), 30);
    // NAN means "not set", so clearing the explicit height lets the layout height of 100 show
    // through.
    child->setHeight(NAN);
    EXPECT_FLOAT_EQ(child->height(), 100);  // layout next
    parent.setSize(200, 100);
    // 50 percent of the parent's 200 is 100. The explicit width of 40 is cleared too, since it
    // would win over a size from layout.
    child->setPercentWidth(50);
    child->setWidth(NAN);
    parent.validate();
    EXPECT_FLOAT_EQ(child->width(), 100);
}

TEST(ComponentCoordinates, LocalAndGlobalRoundTripThroughScaleAndRotation) {
    Stage stage;
    auto outer = box(100, 50, 200, 200);
    auto inner = box(10, 20, 50, 50);
    outer->setScale(2);
    inner->setRotation(90);
    stage.content().addChild(outer);
    outer->addChild(inner);
    Point g = inner->localToGlobal({5, 0});
    // (5,0) turned 90 degrees clockwise is (0,5); + (10,20) is (10,25); * 2 is (20,50);
    // + (100,50) is (120,100).
    EXPECT_NEAR(g.x, 120, 1e-4);
    EXPECT_NEAR(g.y, 100, 1e-4);
    Point back = inner->globalToLocal(g);
    EXPECT_NEAR(back.x, 5, 1e-4);
    EXPECT_NEAR(back.y, 0, 1e-4);
}

TEST(ComponentHitTest, FindsTheTopmostEnabledComponent) {
    Component root;
    root.setSize(300, 300);
    auto below = box(0, 0, 100, 100, "below");
    auto above = box(50, 50, 100, 100, "above");
    auto inner = box(10, 10, 20, 20, "inner");
    root.addChild(below);
    root.addChild(above);
    above->addChild(inner);

    // In root coordinates above covers 50..150 and inner covers 60..80, so this point lies on
    // inner's top left corner, which counts as inside. It also lies in below, which was added
    // earlier and so sits underneath.
    EXPECT_EQ(root.hitTest({60, 60})->name(), "inner");
    EXPECT_EQ(root.hitTest({90, 90})->name(), "above");
    EXPECT_EQ(root.hitTest({20, 20})->name(), "below");
    EXPECT_EQ(root.hitTest({250, 250}), &root);

    // With its children closed to the mouse, above answers for inner's area itself.
    above->setMouseChildren(false);
    EXPECT_EQ(root.hitTest({60, 60})->name(), "above");
    above->setMouseEnabled(false);
    EXPECT_EQ(root.hitTest({60, 60})->name(), "below");  // passes through above
    EXPECT_EQ(root.hitTest({120, 120}), &root);
    above->setMouseEnabled(true);
    // The mouse is enabled again first, so being invisible is what takes above out of the search.
    above->setVisible(false);
    EXPECT_EQ(root.hitTest({55, 55})->name(), "below");

    root.setHitsEmptyArea(false);
    EXPECT_EQ(root.hitTest({250, 250}), nullptr);
}

TEST(ComponentHitTest, ClippedContentIsNotHitOutsideTheBounds) {
    Component root;
    root.setSize(50, 50);
    // Without this, root would answer for its own 50 by 50 area and hide whether the child was
    // reached.
    root.setHitsEmptyArea(false);
    root.addChild(box(0, 0, 200, 200, "wide"));
    EXPECT_EQ(root.hitTest({100, 100})->name(), "wide");
    root.setClipContent(true);
    EXPECT_EQ(root.hitTest({100, 100}), nullptr);
    EXPECT_EQ(root.hitTest({10, 10})->name(), "wide");
}

TEST(ComponentInvalidation, ChangesOnTheStageAskForARedraw) {
    Stage stage;
    auto c = box(0, 0, 10, 10);
    // Clears the redraw flag, so the checks below see the effect of later changes alone.
    stage.markDrawn();
    c->setAlpha(0.5);
    EXPECT_FALSE(stage.needsRedraw()) << "not on the stage yet";
    stage.content().addChild(c);
    EXPECT_TRUE(stage.needsRedraw());
    stage.markDrawn();
    c->setAlpha(0.5);
    c->move(0, 0);
    EXPECT_FALSE(stage.needsRedraw()) << "writing the same values changes nothing";
    c->setRotation(3);
    EXPECT_TRUE(stage.needsRedraw());
    stage.markDrawn();
    stage.content().removeChild(*c);
    EXPECT_TRUE(stage.needsRedraw());
    EXPECT_EQ(c->stage(), nullptr);
}

TEST(ComponentInvalidation, StageAndVisibilityNoticesReachTheirListeners) {
    Stage stage;
    auto parent = box(0, 0, 10, 10);
    auto child = box(0, 0, 10, 10);
    parent->addChild(child);
    int added = 0, removed = 0;
    auto a = child->addEventListener(Component::ADDED_TO_STAGE, [&](platform::Event&) { ++added; });
    auto r = child->addEventListener(Component::REMOVED_FROM_STAGE,
                                     [&](platform::Event&) { ++removed; });
    std::vector<std::string> shown;
    auto s1 = child->addEventListener(Component::SHOW,
                                      [&](platform::Event& e) { shown.push_back(e.type()); });
    auto s2 = child->addEventListener(Component::HIDE,
                                      [&](platform::Event& e) { shown.push_back(e.type()); });
    // Hiding twice sends one notice, because the second call changes nothing. These notices arrive
    // even though the child is not on a stage yet.
    child->setVisible(false);
    child->setVisible(false);
    child->setVisible(true);
    EXPECT_EQ(shown, (std::vector<std::string>{"hide", "show"}));
    // Adding the parent puts the whole subtree on the stage, so the child gets its own notice
    // although it was not the one added.
    stage.content().addChild(parent);
    EXPECT_EQ(child->stage(), &stage);
    stage.content().removeChild(*parent);
    EXPECT_EQ(added, 1);
    EXPECT_EQ(removed, 1);
}
