/*
 * Checks where the vertical, horizontal and tile layouts place the children of a group, how large
 * the group becomes, and how scrolling shifts its content. Each test fills a group with boxes,
 * validates it and compares the resulting rectangles. Measured sizes can be read before
 * validating, but positions are up to date only after it, so validate comes before the frames are
 * collected.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/ui/Group.h"
#include "platform/ui/HorizontalLayout.h"
#include "platform/ui/TileLayout.h"
#include "platform/ui/VerticalLayout.h"

using namespace platform::ui;

namespace {
// The size is explicit, so layouts can move such a box but not stretch it.
std::shared_ptr<Component> box(float w, float h) {
    auto c = std::make_shared<Component>();
    c->setSize(w, h);
    return c;
}

// Lists the children in child order, including those that the layout leaves out.
std::vector<Rect> frames(const Group& g) {
    std::vector<Rect> out;
    for (const auto& c : g.children()) {
        out.push_back({c->x(), c->y(), c->width(), c->height()});
    }
    return out;
}
}  // namespace

TEST(VerticalLayout, StacksWithGapAndPaddingAndMeasures) {
    Group g(std::make_unique<VerticalLayout>());
    g.layout().setGap(10);
    g.layout().setPadding(5);
    g.addChild(box(40, 20));
    g.addChild(box(60, 30));
    auto out = box(999, 999);
    // Left out of both measuring and placing: it adds nothing to the group's size and stays at 0,
    // 0.
    out->setIncludeInLayout(false);
    g.addChild(out);
    // The width is the widest child plus padding, 60 + 2 * 5. The height is 5 + 20 + 10 + 30 + 5,
    // with one gap between the two boxes.
    EXPECT_FLOAT_EQ(g.width(), 70);
    EXPECT_FLOAT_EQ(g.height(), 70);
    g.validate();
    EXPECT_EQ(frames(g), (std::vector<Rect>{{5, 5, 40, 20}, {5, 35, 60, 30}, {0, 0, 999, 999}}));
}

TEST(VerticalLayout, PercentChildrenShareTheRestAndAlignmentPlacesTheRun) {
    Group g(std::make_unique<VerticalLayout>());
    g.setSize(100, 200);
    g.layout().setGap(0);
    g.layout().setHorizontalAlign(HorizontalAlign::Center);
    g.addChild(box(40, 50));
    auto fill = std::make_shared<Component>();
    fill->setPercentSize(100, 100);
    g.addChild(fill);
    g.validate();
    // The fixed box takes 50 of the 200, so the child asking for 100 percent gets the remaining
    // 150. Centring puts the box at (100 - 40) / 2 = 30.
    EXPECT_EQ(frames(g), (std::vector<Rect>{{30, 0, 40, 50}, {0, 50, 100, 150}}));

    g.removeChild(*fill);
    // With the filling child gone there is spare room, so alignment matters: the run is 50 high
    // and starts at 200 - 50 = 150.
    g.layout().setVerticalAlign(VerticalAlign::Bottom);
    g.validate();
    EXPECT_EQ(frames(g), (std::vector<Rect>{{30, 150, 40, 50}}));
    auto free = std::make_shared<Component>();  // no explicit width: justify stretches it
    free->setHeight(10);
    g.addChild(free);
    g.layout().setHorizontalAlign(HorizontalAlign::Justify);
    g.validate();
    // The run is now 50 + 10 = 60 high and starts at 140.
    EXPECT_EQ(frames(g), (std::vector<Rect>{{0, 140, 40, 50}, {0, 190, 100, 10}}))
        << "an explicit width wins over justify";
}

TEST(HorizontalLayout, RunsLeftToRightAndFollowsAChildsNewSize) {
    Group g(std::make_unique<HorizontalLayout>());
    g.layout().setGap(4);
    g.layout().setVerticalAlign(VerticalAlign::Middle);
    auto a = box(10, 10);
    g.addChild(a);
    g.addChild(box(20, 30));
    g.validate();
    // The taller box makes the group 30 high, so the other one sits at (30 - 10) / 2 = 10. The
    // second starts after the first and the gap, 10 + 4 = 14.
    EXPECT_EQ(frames(g), (std::vector<Rect>{{0, 10, 10, 10}, {14, 0, 20, 30}}));
    a->setWidth(50);
    // The new width, 50 + 4 + 20, shows at once. The neighbour moves to 54 after the next
    // validate.
    EXPECT_FLOAT_EQ(g.width(), 74);
    g.validate();
    EXPECT_EQ(frames(g)[1], (Rect{54, 0, 20, 30}));
}

TEST(TileLayout, FillsRowsOfTheRequestedColumns) {
    Group g(std::make_unique<TileLayout>());
    // The column and row settings belong to the tile layout, so it is fetched by its own type.
    auto& tiles = g.layoutAs<TileLayout>();
    tiles.setRequestedColumnCount(3);
    tiles.setGap(0);
    tiles.setVerticalGap(0);
    tiles.setColumnWidth(80);
    tiles.setRowHeight(80);
    for (int i = 0; i < 7; ++i) {
        g.addChild(box(70, 70));
    }
    // Seven boxes in three columns need three rows, and 3 * 80 = 240 both ways.
    EXPECT_FLOAT_EQ(g.width(), 240);
    EXPECT_FLOAT_EQ(g.height(), 240);
    g.validate();
    // Index 4 is row 1, column 1, and index 6 opens row 2. A box keeps its size of 70 and sits at
    // the top left of its cell of 80.
    EXPECT_EQ(frames(g)[4], (Rect{80, 80, 70, 70}));
    EXPECT_EQ(frames(g)[6], (Rect{0, 160, 70, 70}));
}

TEST(TileLayout, WithoutAColumnCountFitsTheWidth) {
    Group g(std::make_unique<TileLayout>());
    g.layout().setGap(10);
    g.setWidth(100);
    for (int i = 0; i < 5; ++i) {
        g.addChild(box(40, 20));
    }
    EXPECT_EQ(g.layoutAs<TileLayout>().columnCount(g, 100), 2);  // 40 + 10 + 40 fits; 3 do not
    g.validate();
    // Index 3 is row 1, column 1: x is 40 + 10 and y is 20 + 6.
    EXPECT_EQ(frames(g)[3], (Rect{50, 26, 40, 20}));  // default vertical gap 6
}

TEST(GroupScrolling, ShiftsContentForDrawingHitsAndCoordinates) {
    Group g(std::make_unique<VerticalLayout>());
    g.setSize(100, 100);
    g.layout().setGap(0);
    auto first = box(100, 80);
    auto second = box(100, 80);
    second->setName("second");
    g.addChild(first);
    g.addChild(second);
    g.validate();
    // The content is 160 high and the view 100, which leaves 60 to scroll.
    EXPECT_FLOAT_EQ(g.maxVerticalScrollPosition(), 60);
    std::vector<std::string> changes;
    auto c = g.onPropertyChange([&](const platform::PropertyChangeEvent& e) {
        // Keeps changes of the group itself and ignores notices with another target.
        if (e.target() == &g) {
            changes.push_back(e.property());
        }
    });
    g.verticalScrollPosition = 50;
    EXPECT_EQ(changes, (std::vector<std::string>{"verticalScrollPosition"}));
    EXPECT_FLOAT_EQ(second->y(), 80) << "scrolling does not move the layout";
    // With a scroll of 50, y 40 in the view is y 90 in the content, inside the second box at
    // 80..160. The same shift puts that box's top at 80 - 50 = 30 in global coordinates.
    EXPECT_EQ(g.hitTest({10, 40})->name(), "second");
    EXPECT_FLOAT_EQ(second->localToGlobal({0, 0}).y, 30);
}
