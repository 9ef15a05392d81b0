/*
 * Checks that a data list keeps one renderer per item, in order, while its collection, selection
 * and scroll position change. A fixture puts a list of three strings on a stage. Edits to the
 * collection reach the list through its data provider, taps go through the stage, and the results
 * are read from the renderers, the selection and a log of change events. Fixed row sizes turn each
 * y coordinate into a known row, and a helper compares every renderer with its item after an edit.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/ObservableCollection.h"
#include "platform/core/Random.h"
#include "platform/ui/DataList.h"
#include "platform/ui/IndexChangeEvent.h"
#include "platform/ui/RecordingCanvas.h"
#include "platform/ui/Render.h"
#include "platform/ui/RendererEvent.h"
#include "platform/ui/Stage.h"
#include "platform/ui/VerticalLayout.h"

using namespace platform;
using namespace platform::ui;

namespace {
// A row of fixed size, so with no gap row i covers y from i * 100 to (i + 1) * 100. It counts
// calls to setData, which lets a test tell an update in place from a new renderer.
class RowRenderer : public ItemRenderer<std::string> {
  public:
    void setData(const std::string& d) override {
        ItemRenderer::setData(d);
        ++dataSets;
    }
    int dataSets = 0;

  protected:
    void measure(float& w, float& h) override {
        w = 480;
        h = 100;
    }
};

// The list is 250 high and its rows are 100, so two and a half of the three rows are in view.
struct DataListFixture : testing::Test {
    Stage stage;
    std::shared_ptr<ArrayCollection<std::string>> items =
        std::make_shared<ArrayCollection<std::string>>(std::vector<std::string>{"a", "b", "c"});
    std::shared_ptr<DataList<std::string>> list = std::make_shared<DataList<std::string>>();
    std::vector<std::pair<long, long>> changes;
    Connection changeConnection;

    void SetUp() override {
        list->setLayout(std::make_unique<VerticalLayout>());
        list->layout().setGap(0);
        list->setSize(480, 250);
        list->setItemRenderer([] { return std::make_shared<RowRenderer>(); });
        list->setDataProvider(items);
        stage.content().addChild(list);
        // Connected last, so nothing done during set-up can land in changes.
        changeConnection = list->addEventListener(IndexChangeEvent::CHANGE, [this](Event& e) {
            auto* c = e.as<IndexChangeEvent>();
            changes.emplace_back(c->oldIndex(), c->newIndex());
        });
    }
    // Every renderer at its item's index, showing that item.
    void expectInStep() {
        // A failed ASSERT leaves this helper but not the test that called it. It has to come
        // before the loop, which would otherwise ask for renderers that do not exist.
        ASSERT_EQ(list->numRenderers(), items->length());
        for (std::size_t i = 0; i < items->length(); ++i) {
            EXPECT_EQ(list->renderer(i).data(), (*items)[i]) << i;
            EXPECT_EQ(list->renderer(i).itemIndex(), static_cast<long>(i)) << i;
            // With nothing selected the index is -1, which matches no row, so every renderer must
            // then be unselected.
            EXPECT_EQ(list->renderer(i).selected(), static_cast<long>(i) == list->selectedIndex());
        }
    }
    // Presses and releases at one point in stage coordinates. The list sits at the stage's origin,
    // so with no scrolling a y of 150 falls in row 1.
    void tap(float y) {
        stage.touchBegin(0, 10, y);
        stage.touchEnd(0, 10, y);
    }
};
}  // namespace

TEST_F(DataListFixture, OneRendererPerItemThroughEveryKindOfChange) {
    expectInStep();
    items->addItemAt("x", 1);
    expectInStep();
    items->removeItemAt(0);
    expectInStep();
    // The items are now x, b, c, so this is the renderer showing "b".
    auto* kept = &list->renderer(1);
    items->setItemAt("y", 1);
    EXPECT_EQ(&list->renderer(1), kept) << "a replaced item keeps its renderer";
    expectInStep();
    items->itemUpdated(1);
    // Three calls: "b" when it was made, "y" on the replacement, and "y" again for itemUpdated,
    // which resends the data although the item is the same.
    EXPECT_EQ(static_cast<RowRenderer*>(kept)->dataSets, 3);
    // A new source replaces the whole content, unlike the single-item edits above.
    items->setSource(std::make_shared<std::vector<std::string>>(std::vector<std::string>{"p"}));
    expectInStep();
    items->removeAll();
    expectInStep();
}

TEST_F(DataListFixture, AnnouncesEachRendererMadeAndDropped) {
    std::vector<std::string> log;
    auto listen = [&](const char* type) {
        // The type is captured by value because it is a parameter of listen, which has returned by
        // the time events arrive. The log outlives the listeners' use and is captured by
        // reference.
        return list->addEventListener(type, [&log, type](Event& e) {
            auto* r = e.as<RendererEvent>();
            log.push_back(std::string(type) + " " + std::to_string(r->index()) + " " +
                          static_cast<RowRenderer&>(r->renderer()).data());
        });
    };
    auto added = listen(RendererEvent::RENDERER_ADD);
    auto removed = listen(RendererEvent::RENDERER_REMOVE);
    items->addItemAt("x", 1);
    items->removeItemAt(0);
    items->setSource(std::make_shared<std::vector<std::string>>(std::vector<std::string>{"p"}));
    // After the two edits the items are x, b, c. Replacing the source drops them with their old
    // indexes 0, 1, 2, not 0 three times, and all removals come before the first add.
    EXPECT_EQ(log, (std::vector<std::string>{"rendererAdd 1 x", "rendererRemove 0 a",
                                             "rendererRemove 0 x", "rendererRemove 1 b",
                                             "rendererRemove 2 c", "rendererAdd 0 p"}));
}

TEST_F(DataListFixture, TapSelectsAndAnnouncesButCodeAndRepeatedTapsDoNot) {
    // Setting the selection from code changes it silently. It also gives the tap below a known old
    // index, so the expected event is 0 to 1.
    list->selectedIndex = 0;
    EXPECT_TRUE(changes.empty());
    tap(150);
    EXPECT_EQ(list->selectedIndex(), 1);
    EXPECT_EQ(*list->selectedItem(), "b");
    // Row 1 is already selected, so this tap adds no second entry and does not clear the
    // selection.
    tap(150);
    EXPECT_EQ(changes, (std::vector<std::pair<long, long>>{{0, 1}}));
    expectInStep();
    tap(280);  // below the list's bounds: clipped away
    EXPECT_EQ(changes.size(), 1u);
    list->setSelectable(false);
    tap(50);
    EXPECT_EQ(list->selectedIndex(), 1);
}

TEST_F(DataListFixture, SelectionFollowsItsItemAndClearsWhenItGoes) {
    list->selectedIndex = 1;  // "b"
    // The insert moves "b" from index 1 to 2, and the removal below brings it back to 1. The
    // selection has to shift both times to stay on it.
    items->addItemAt("new", 0);
    EXPECT_EQ(*list->selectedItem(), "b");
    items->removeItemAt(0);
    EXPECT_EQ(*list->selectedItem(), "b");
    expectInStep();
    // Index 1 is "b" itself, so there is no item left to follow and the selection becomes -1.
    items->removeItemAt(1);
    EXPECT_EQ(list->selectedIndex(), -1);
    expectInStep();
    EXPECT_TRUE(changes.empty()) << "changes made by code send no change";
}

TEST_F(DataListFixture, RenderersOutOfSightAreNotDrawn) {
    class Drawing : public RowRenderer {
      public:
        void draw(Canvas& canvas) override { canvas.drawText(data(), {0, 0}, TextStyle{}); }
    };
    list->setItemRenderer([] { return std::make_shared<Drawing>(); });
    // Four rows make 400 of content, so a view of 250 can scroll by 150 at most.
    items->addItem("d");
    RecordingCanvas canvas;
    renderStage(stage, canvas);
    EXPECT_EQ(canvas.texts(), (std::vector<std::string>{"a", "b", "c"}));  // 0..250 shows three
    list->verticalScrollPosition = 150;
    // The canvas keeps adding to its record, so the first frame must be dropped before the second
    // is compared. The view now covers 150..400, where half of "b" is enough for it to be drawn.
    canvas.clear();
    renderStage(stage, canvas);
    EXPECT_EQ(canvas.texts(), (std::vector<std::string>{"b", "c", "d"}));
}

TEST_F(DataListFixture, RendererStateFollowsHoverAndSelection) {
    EXPECT_EQ(list->renderer(1).rendererState(), "normal");
    stage.touchMove(0, 10, 150);  // mouse over the second row
    EXPECT_EQ(list->renderer(1).rendererState(), "hovered");
    // The pointer is still over this row, so selected takes precedence over hovered.
    list->selectedIndex = 1;
    EXPECT_EQ(list->renderer(1).rendererState(), "selected");
    // The pointer must leave row 1 before it is deselected, or the row would fall back to hovered
    // instead of normal.
    stage.touchMove(0, 10, 50);
    list->selectedIndex = -1;
    EXPECT_EQ(list->renderer(1).rendererState(), "normal");
    EXPECT_EQ(list->renderer(0).rendererState(), "hovered");
}

TEST_F(DataListFixture, EnsureIndexIsVisibleScrollsJustFarEnough) {
    items->addItem("d");
    list->ensureIndexIsVisible(1);  // fully visible already: 100..200 of 0..250
    EXPECT_FLOAT_EQ(list->verticalScrollPosition(), 0);
    // Row 3 covers 300..400. Its bottom edge meets the bottom of the view at 400 - 250 = 150, the
    // smallest scroll that shows all of it.
    list->ensureIndexIsVisible(3);
    EXPECT_FLOAT_EQ(list->verticalScrollPosition(), 150);
    list->ensureIndexIsVisible(0);
    EXPECT_FLOAT_EQ(list->verticalScrollPosition(), 0);
    tap(60);
    EXPECT_EQ(list->selectedIndex(), 0);
}

// Random edits of the data, selections and taps: after each one every renderer stands at its
// item's index showing that item, and the selection stays on the item it was on.
TEST_F(DataListFixture, RandomEditsKeepRenderersAndSelectionInStep) {
    // The fixed seed repeats the same edits on every run, so the step number in a failure leads
    // back to the same state.
    SeededRandom random(7);
    int next = 0;
    for (int step = 0; step < 400; ++step) {
        // Copied before the edit, so the comparison afterwards does not depend on an item that may
        // be gone by then.
        std::string selected = list->selectedItem() ? *list->selectedItem() : "";
        int n = static_cast<int>(items->length());
        // Set when the edit removes or replaces the selected item itself. The old selection is
        // then not expected to survive, and the check at the end of the step is skipped.
        bool selectionMayGo = false;
        switch (random.nextInt(6)) {
            // Two of the six cases insert and one removes, so the list tends to grow. The range n
            // + 1 includes n, which appends. The shared counter makes every new name unique, so an
            // equal string cannot hide a selection on the wrong row.
            case 0:
            case 1:
                items->addItemAt("i" + std::to_string(next++), random.nextInt(n + 1));
                break;
            case 2:
                if (n > 0) {
                    int i = random.nextInt(n);
                    selectionMayGo = static_cast<long>(i) == list->selectedIndex();
                    items->removeItemAt(i);
                }
                break;
            case 3:
                list->selectedIndex = n > 0 ? random.nextInt(n) : -1;
                // The selection was moved on purpose, so the expected item is read again.
                selected = list->selectedItem() ? *list->selectedItem() : "";
                break;
            case 4:
                if (n > 0) {
                    // Without scrolling, the first two rows are fully in view with their middles
                    // at y 50 and 150. Tapping one of them is sure to hit the intended row.
                    list->verticalScrollPosition = 0;
                    tap(random.nextInt(std::min(n, 2)) * 100 + 50);
                    selected = list->selectedItem() ? *list->selectedItem() : "";
                }
                break;
            case 5:
                if (n > 0) {
                    int i = random.nextInt(n);
                    selectionMayGo = static_cast<long>(i) == list->selectedIndex();
                    items->setItemAt("r" + std::to_string(next++), i);
                }
                break;
        }
        expectInStep();
        if (!selectionMayGo && !selected.empty()) {
            ASSERT_NE(list->selectedItem(), nullptr) << step;
            EXPECT_EQ(*list->selectedItem(), selected) << step;
        }
    }
}
