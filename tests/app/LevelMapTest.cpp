/*
 * Checks how the level map screen pans, selects, draws its cells and answers its buttons. The
 * tests with a GameHarness start from GameFlows::newGame, reach later progress through playLevel
 * and come back to the map by posting GO_TO_LEVEL_MAP. The level list drives the rest: its scroll
 * position pans the map picture, and its selected index decides what the fight button may do.
 * Indices in the list start at 0 while level ids start at 1, so index 7 is level 8. Scrolling to
 * the selected level takes one more frame, so tests that need the final position advance a frame
 * first.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "events/MainManagerEvent.h"
#include "model/entity/GameSharedObject.h"
#include "platform/ui/Scroller.h"
#include "support/GameFlows.h"
#include "support/GameHarness.h"
#include "support/ShownTexts.h"
#include "view/LevelMap.h"
#include "view/itemRenders/LevelMapItemRenderer.h"

using testsupport::GameFlows;
using testsupport::GameHarness;
using vellodrim::LevelMap;
using vellodrim::LevelMapItem;
using vellodrim::LevelMapItemRenderer;
using vellodrim::MainManagerEvent;
using vellodrim::MobileGame;

namespace {

// The list hands out its renderers by their base type. The unchecked cast holds because the cells
// of this list are LevelMapItemRenderer objects.
LevelMapItemRenderer& cell(GameHarness& h, std::size_t index) {
    return static_cast<LevelMapItemRenderer&>(h.view().levelMap->levelContainer->rendererAt(index));
}

// Compares in the list's own content coordinates: a cell's y does not change as the list scrolls,
// the visible window does. A cell flush with either edge counts as visible, one cut by a pixel
// does not.
bool fullyVisible(LevelMap& map, long index) {
    auto& list = *map.levelContainer;
    const auto& r = list.rendererAt(static_cast<std::size_t>(index));
    const float top = list.verticalScrollPosition();
    return r.y() >= top && r.y() + r.height() <= top + list.height();
}

// A component's box on the stage (the box around its corners, whatever its turn).
platform::ui::Rect stageBounds(const platform::ui::Component& c) {
    // The limits start inside out, far beyond any stage, so the first corner replaces all four.
    // All four corners are needed because a turned component, such as an arrow, can have any of
    // them as its leftmost or topmost point.
    float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
    for (const auto corner :
         {platform::ui::Point{0, 0}, platform::ui::Point{c.width(), 0},
          platform::ui::Point{0, c.height()}, platform::ui::Point{c.width(), c.height()}}) {
        const auto p = c.localToGlobal(corner);
        left = std::min(left, p.x);
        top = std::min(top, p.y);
        right = std::max(right, p.x);
        bottom = std::max(bottom, p.y);
    }
    return {left, top, right - left, bottom - top};
}

bool overlap(const platform::ui::Rect& a, const platform::ui::Rect& b) {
    return !a.intersection(b).empty();
}

// Counts the calls that begin with the prefix. The second argument of rfind lets a match start
// only at position 0, so a prefix found later in a call does not count and the rest of the string
// is not searched.
std::size_t count(const std::vector<std::string>& calls, const std::string& prefix) {
    return static_cast<std::size_t>(std::count_if(
        calls.begin(), calls.end(), [&](const auto& c) { return c.rfind(prefix, 0) == 0; }));
}

}  // namespace

// The wave starts at 100, climbs for size - scroller - 100 pixels of scrolling, then falls back at
// the same rate. Across, 800 - 480 - 100 = 220: y 250 is 30 past the peak of 320, giving 290, and
// y 450 is 10 into the second period of 440, giving 110. Down, half a period is 1000 - 600 - 100 =
// 300, so y 250 is still climbing, at 350. A negative y, as when the list is pulled beyond its
// top, stays at 100.
TEST(LevelMapPanning, FollowsTheListAsATriangleWaveOnEachAxis) {
    // A map 800 x 1000 in a scroller 480 x 600: periods 440 across and 600 down.
    struct Case {
        float y;
        float horizontal;
        float vertical;
    };
    const Case cases[] = {
        {250, 290, 350},
        {450, 110, 250},
        {0, 100, 100},
        {-80, 100, 100},
        // Exactly half a period reaches the far end; just beyond it starts back.
        {220, 320, 320},
        {221, 319, 321},
        {300, 240, 400},
        {301, 239, 399},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(*LevelMap::mapPosition(c.y, 800, 480), c.horizontal) << c.y;
        EXPECT_FLOAT_EQ(*LevelMap::mapPosition(c.y, 1000, 600), c.vertical) << c.y;
    }
    // A map at most 100 larger than its scroller does not pan on that axis.
    EXPECT_FALSE(LevelMap::mapPosition(250, 580, 480).has_value());
    // Here the map is 80 smaller than the scroller, so the difference is negative. It must give no
    // position as well, just as the difference of exactly 100 does in the check above.
    EXPECT_FALSE(LevelMap::mapPosition(250, 400, 480).has_value());
}

TEST(LevelMapPanning, ScrollingTheLevelListMovesTheMapOnTheScreen) {
    GameHarness h;
    GameFlows::newGame(h);
    auto& map = *h.view().levelMap;
    // Until the list first moves the map rests at its top left corner.
    EXPECT_EQ(map.mapScroller->horizontalScrollPosition(), 0);
    // This 0 differs from the wave, whose value for a list at 0 is 100. The margin therefore
    // appears only once the list has changed its position.
    EXPECT_EQ(map.mapScroller->verticalScrollPosition(), 0);

    // The screen's map is 800 x 1200 in a 480 x 800 scroller: periods 440 and 600.
    map.levelContainer->verticalScrollPosition = 250;
    // No frame is advanced between the write and this check: the map must follow within the change
    // of the list's property itself.
    EXPECT_FLOAT_EQ(map.mapScroller->horizontalScrollPosition(), 290);
    EXPECT_FLOAT_EQ(map.mapScroller->verticalScrollPosition(), 350);
    map.levelContainer->verticalScrollPosition = 450;
    EXPECT_FLOAT_EQ(map.mapScroller->horizontalScrollPosition(), 110);
    EXPECT_FLOAT_EQ(map.mapScroller->verticalScrollPosition(), 250);

    // A drag by the player pans it alike; a horizontal position change moves nothing.
    map.levelContainer->verticalScrollPosition = 0;
    const float before = map.mapScroller->verticalScrollPosition();
    // With the list back at 0 the map stands at 100, its value for y = 0. Only the vertical
    // position of the list feeds the wave, for both axes of the map.
    map.levelContainer->horizontalScrollPosition = 40;
    EXPECT_EQ(map.mapScroller->verticalScrollPosition(), before);
    // The finger moves 150 pixels up, so the list scrolls down. The exact distance is left open,
    // and the map only has to be past the 100 it shows for a list at its top.
    h.swipe(240, 600, 240, 450, 8);
    EXPECT_GT(map.levelContainer->verticalScrollPosition(), 0);
    EXPECT_GT(map.mapScroller->verticalScrollPosition(), 100);
}

TEST(LevelMapPanning, TheMouseWheelOverTheListScrollsItAndPansTheMap) {
    GameHarness h;
    GameFlows::newGame(h);
    h.advanceFrames(2);
    auto& map = *h.view().levelMap;
    auto& list = *map.levelContainer;
    ASSERT_EQ(list.verticalScrollPosition(), 0);
    // The wheel acts on what lies under the pointer, so the point is taken from the scroller's
    // real box on the stage instead of being written as fixed numbers.
    const auto box = stageBounds(*map.levelScroller);
    const float x = box.x + box.width / 2;
    const float y = box.y + box.height / 2;

    EXPECT_TRUE(h.stage().wheel(x, y, 0, 1));
    EXPECT_FLOAT_EQ(list.verticalScrollPosition(), platform::ui::Scroller::WHEEL_STEP);
    // The map follows as it does for a drag: 60 beyond its margin on each axis.
    EXPECT_FLOAT_EQ(map.mapScroller->horizontalScrollPosition(), LevelMap::MAP_MARGIN + 60);
    EXPECT_FLOAT_EQ(map.mapScroller->verticalScrollPosition(), LevelMap::MAP_MARGIN + 60);
    // Three steps back from one step down would end two steps above the top, so the list must stop
    // at 0. The call still returns true, since the list did move.
    EXPECT_TRUE(h.stage().wheel(x, y, 0, -3));
    EXPECT_FLOAT_EQ(list.verticalScrollPosition(), 0);
    EXPECT_TRUE(h.stage().wheel(x, y, 0, 1000));
    EXPECT_FLOAT_EQ(list.verticalScrollPosition(), list.maxVerticalScrollPosition());
    // Half a minute of wheel turns would not matter here: a wheel jump must stop at the limit at
    // once and leave no movement behind, so the position is the same 30 frames later.
    h.advanceFrames(30);
    EXPECT_FLOAT_EQ(list.verticalScrollPosition(), list.maxVerticalScrollPosition());
    // The wheel over the bar of buttons moves nothing.
    EXPECT_FALSE(h.stage().wheel(240, 760, 0, -1));
    EXPECT_FLOAT_EQ(list.verticalScrollPosition(), list.maxVerticalScrollPosition());
}

TEST(LevelMapSelection, OpenSelectsTheOpenLevelAndScrollsItIntoViewOnTheNextFrame) {
    GameHarness h;
    GameFlows::newGame(h);
    auto& map = *h.view().levelMap;
    EXPECT_EQ(map.levelContainer->selectedIndex(), 0);
    EXPECT_EQ(cell(h, 0).currentState(), LevelMapItem::STATUS_LEVEL_OPEN);
    EXPECT_EQ(cell(h, 1).currentState(), LevelMapItem::STATUS_LEVEL_LOCK);
    h.renderPng("level_map_new_game_en");

    // Win levels 1 to 7 with 3, 2, 1, ... stars; the map then selects level 8.
    for (int level = 1; level <= 7; ++level) {
        // The stars run 3, 2, 1 and start again: level 2 gets 3 - 1 = 2 stars, level 4 gets 3 - 3
        // % 3 = 3. The score grows with the level, so each win leaves its own result.
        GameFlows::playLevel(h, level, true, 3 - (level - 1) % 3, 100 * level, 10);
        GameFlows::post(MainManagerEvent::GO_TO_LEVEL_MAP);
    }
    EXPECT_EQ(map.levelContainer->selectedIndex(), 7);
    // Scrolled only on the next frame, and just far enough; the map pans with it.
    EXPECT_FALSE(fullyVisible(map, 7));
    h.advanceFrames(1);
    EXPECT_TRUE(fullyVisible(map, 7));
    EXPECT_GE(map.mapScroller->verticalScrollPosition(), LevelMap::MAP_MARGIN);
    const float scrolled = map.levelContainer->verticalScrollPosition();
    // Leaving for the character page and returning selects level 8 again. As its cell is already
    // in full view, opening the map must not move the list, not even on the frame after.
    GameFlows::post(MainManagerEvent::OPEN_CHARACTER_PAGE);
    GameFlows::post(MainManagerEvent::GO_TO_LEVEL_MAP);
    h.advanceFrames(1);
    EXPECT_EQ(map.levelContainer->verticalScrollPosition(), scrolled);

    // Complete cells show the best stars: level 2 was won with 2 stars.
    auto& second = cell(h, 1);
    EXPECT_EQ(second.currentState(), LevelMapItem::STATUS_LEVEL_COMPLETE);
    EXPECT_EQ(second.starSource(1), LevelMapItemRenderer::STAR);
    EXPECT_EQ(second.starSource(2), LevelMapItemRenderer::STAR);
    EXPECT_EQ(second.starSource(3), LevelMapItemRenderer::STAR_DISABLE);
    EXPECT_EQ(cell(h, 7).currentState(), LevelMapItem::STATUS_LEVEL_OPEN);
    EXPECT_EQ(cell(h, 8).currentState(), LevelMapItem::STATUS_LEVEL_LOCK);
    h.renderPng("level_map_en");
}

TEST(LevelMapSelection, TheLastLevelStaysSelectedOnceWon) {
    GameHarness h;
    GameFlows::newGame(h);
    // Written straight into the game so that the test need not win the 119 levels before it. There
    // is no level 121 to open after the win, so the selection has to stay on index 119.
    h.model().currentGame()->currentOpenLevel = 120;
    GameFlows::playLevel(h, 120, true, 3, 900, 0);
    GameFlows::post(MainManagerEvent::GO_TO_LEVEL_MAP);
    h.advanceFrames(1);
    auto& map = *h.view().levelMap;
    EXPECT_EQ(map.levelContainer->selectedIndex(), 119);
    EXPECT_TRUE(fullyVisible(map, 119));
    EXPECT_EQ(cell(h, 119).currentState(), LevelMapItem::STATUS_LEVEL_COMPLETE);
    EXPECT_TRUE(map.fightBtn->enabled());
}

TEST(LevelMapCells, ACellFollowsItsEntryAndAReusedCellTakesTheNewEntryAtOnce) {
    LevelMapItemRenderer cell;
    EXPECT_EQ(cell.currentState(), LevelMapItem::STATUS_LEVEL_OPEN);

    // The entries are made by hand and given straight to a cell, without a list or a harness. The
    // cell shares them with the test, so writing to an entry here is how the model would change
    // it.
    auto complete = std::make_shared<LevelMapItem>();
    complete->status = LevelMapItem::STATUS_LEVEL_COMPLETE;
    complete->stars = 2;
    auto locked = std::make_shared<LevelMapItem>();
    locked->status = LevelMapItem::STATUS_LEVEL_LOCK;

    cell.setData(complete);
    EXPECT_EQ(cell.levelMapItem(), complete);
    EXPECT_EQ(cell.currentState(), LevelMapItem::STATUS_LEVEL_COMPLETE);
    EXPECT_EQ(cell.starSource(2), LevelMapItemRenderer::STAR);
    EXPECT_EQ(cell.starSource(3), LevelMapItemRenderer::STAR_DISABLE);
    // Only the entry is written, with no second setData: the cell must pick up the change by
    // itself.
    complete->stars = 3;
    EXPECT_EQ(cell.starSource(3), LevelMapItemRenderer::STAR);

    cell.setData(locked);
    EXPECT_EQ(cell.currentState(), LevelMapItem::STATUS_LEVEL_LOCK);
    EXPECT_EQ(cell.starSource(1), LevelMapItemRenderer::STAR_DISABLE);
    // The old entry no longer reaches the cell.
    complete->status = LevelMapItem::STATUS_LEVEL_OPEN;
    EXPECT_EQ(cell.currentState(), LevelMapItem::STATUS_LEVEL_LOCK);
    locked->status = LevelMapItem::STATUS_LEVEL_OPEN;
    EXPECT_EQ(cell.currentState(), LevelMapItem::STATUS_LEVEL_OPEN);
}

TEST(LevelMapButtons, FightSendsTheSelectedLevelAndALockedLevelCannotBeFought) {
    GameHarness h;
    GameFlows::newGame(h);
    // One win opens level 2 and leaves level 3 and those after it locked, so index 4, which is
    // level 5, is a locked cell to tap.
    GameFlows::playLevel(h, 1, true, 3, 100, 10);
    GameFlows::post(MainManagerEvent::GO_TO_LEVEL_MAP);
    h.advanceFrames(1);
    auto& map = *h.view().levelMap;

    // A locked level: selected by a tap, but the fight button is off and sends nothing.
    h.tap(cell(h, 4));
    EXPECT_EQ(map.levelContainer->selectedIndex(), 4);
    EXPECT_FALSE(map.fightBtn->enabled());
    h.tap("levelMapFightBtn");
    EXPECT_EQ(h.state(), MobileGame::STATE_LEVEL_MAP);

    // A complete level is fought again by its own id.
    h.tap(cell(h, 0));
    EXPECT_TRUE(map.fightBtn->enabled());
    h.tap("levelMapFightBtn");
    EXPECT_EQ(h.state(), MobileGame::STATE_LEVEL_PLAY);
    EXPECT_EQ(h.model().currentGame()->currentLevel(), 1);

    // The fight against level 1 was left unfinished. Coming back selects the open level again, not
    // the one last fought, so the next tap on the button starts level 2.
    GameFlows::post(MainManagerEvent::GO_TO_LEVEL_MAP);
    h.tap("levelMapFightBtn");
    EXPECT_EQ(h.model().currentGame()->currentLevel(), 2);
}

TEST(LevelMapButtons, CharacterLeaderboardAndBack) {
    GameHarness h;
    GameFlows::newGame(h);
    GameFlows::playLevel(h, 1, true, 3, 250, 10);
    GameFlows::post(MainManagerEvent::GO_TO_LEVEL_MAP);

    // Dropping the calls made so far lets the counts below cover this one tap, and makes index 0
    // the first call the tap causes.
    h.advertising->calls.clear();
    h.tap("levelMapLeaderboardBtn");
    EXPECT_EQ(count(h.advertising->calls, "submitScore"), 1u);
    // Level 1 was won with 250 points, the only result so far. The space before the number keeps a
    // longer one that merely ends in 250, such as 1250, from matching.
    EXPECT_NE(h.advertising->calls.at(0).find(" 250"), std::string::npos);
    EXPECT_EQ(count(h.advertising->calls, "showLeaderboard"), 1u);

    h.tap("levelMapCharacterBtn");
    EXPECT_EQ(h.state(), MobileGame::STATE_CHARACTER);
    GameFlows::post(MainManagerEvent::GO_TO_LEVEL_MAP);
    h.tap("levelMapBackBtn");
    EXPECT_EQ(h.state(), MobileGame::STATE_START_GAME);
}

TEST(LevelMapArrows, ShowTheWayWithoutCoveringALevelOrAnotherButton) {
    GameHarness h;
    GameFlows::newGame(h);
    auto& map = *h.view().levelMap;
    auto* fightArrow = h.find("levelMapFightArrow");
    auto* heroArrow = h.find("levelMapCharacterArrow");
    ASSERT_NE(fightArrow, nullptr);
    ASSERT_NE(heroArrow, nullptr);
    // Before the first win the fight button is pointed out; the hero's while points wait.
    h.model().currentGame()->personage()->freePoints = 2;
    // The map is already open, and the points were written behind its back. Opening it again makes
    // it decide afresh which arrows to show.
    map.open();
    h.advanceFrames(2);
    EXPECT_TRUE(GameHarness::showing(*fightArrow));
    EXPECT_TRUE(GameHarness::showing(*heroArrow));

    const auto list = stageBounds(*map.levelScroller);
    const std::pair<platform::ui::Component*, platform::ui::Button*> arrows[] = {
        {fightArrow, map.fightBtn.get()}, {heroArrow, map.characterBtn.get()}};
    for (const auto& [arrow, target] : arrows) {
        SCOPED_TRACE(arrow->name());
        const auto bounds = stageBounds(*arrow);
        EXPECT_FALSE(overlap(bounds, list));
        // An arrow has to reach into the box of the button it belongs to, while the loop below
        // keeps it off the other buttons.
        EXPECT_TRUE(overlap(bounds, stageBounds(*target)));
        for (auto* other : {map.backBtn.get(), map.characterBtn.get(), map.leaderboardBtn.get(),
                            map.fightBtn.get()}) {
            if (other != target) {
                EXPECT_FALSE(overlap(bounds, stageBounds(*other))) << other->name();
            }
            // This check has no exception for the arrow's own target: the arrow may lie over its
            // button but not over the caption, which is found by the button's name with "Caption"
            // added.
            EXPECT_FALSE(overlap(bounds, stageBounds(*h.find(other->name() + "Caption"))))
                << other->name();
        }
    }

    GameFlows::playLevel(h, 1, true, 3, 100, 1);
    // Set after the fight, so the points are 0 when the map opens whatever the fight did to them.
    // With a win on record and no points waiting, neither arrow has a reason to show.
    h.model().currentGame()->personage()->freePoints = 0;
    GameFlows::post(MainManagerEvent::GO_TO_LEVEL_MAP);
    EXPECT_FALSE(GameHarness::showing(*fightArrow));
    EXPECT_FALSE(GameHarness::showing(*heroArrow));
}

TEST(LevelMapPictures, RussianTexts) {
    // The language is chosen as the harness starts, so the screen is built in Russian from the
    // beginning and no switch of language is involved.
    GameHarness h({.languageCode = "ru"});
    GameFlows::newGame(h);
    GameFlows::playLevel(h, 1, true, 2, 100, 10);
    GameFlows::post(MainManagerEvent::GO_TO_LEVEL_MAP);
    h.advanceFrames(2);
    h.renderPng("level_map_ru");
    testsupport::expectTextsInLanguage(h, *h.view().levelMap, "ru");
}
