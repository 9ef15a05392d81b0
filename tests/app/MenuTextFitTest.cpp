/*
 * Drives the whole game through a headless harness in English and in Russian and checks that drawn
 * text stays within its place. The first test walks the menus much as a player would and fits the
 * texts of each screen as soon as it is reached, so every step relies on the state the step before
 * it left. The second measures ribbon titles with the font rasteriser at several window scales and
 * compares them with the stars at the ribbon's ends. Each language gets a harness of its own, so
 * nothing carries over from one to the other.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "events/MainManagerEvent.h"
#include "platform/sdl/HeadlessRenderer.h"
#include "platform/sdl/SdlCanvas.h"
#include "support/GameFlows.h"
#include "support/GameHarness.h"
#include "support/TextFit.h"
#include "view/ScreenParts.h"

using testsupport::expectTextsFit;
using testsupport::GameFlows;
using testsupport::GameHarness;
using vellodrim::MainManagerEvent;
using vellodrim::MobileGame;
using vellodrim::ScreenParts;

// The menus' texts differ in length from language to language; each must still keep to its place
// on every screen and pop-up of the menus.
TEST(MenuTexts, EveryTextKeepsToItsPlaceInEachLanguage) {
    for (const std::string language : {"en", "ru"}) {
        SCOPED_TRACE(language);
        GameHarness h({.languageCode = language, .desktopServices = true});
        auto& view = h.view();
        h.advanceFrames(2);
        expectTextsFit(h, *view.startGame, "start page");
        h.tap(*view.startGame->findByName("playButton"));
        h.advanceFrames(2);
        expectTextsFit(h, *view.createPersonage, "personage creation");

        GameFlows::newGame(h);
        h.advanceFrames(2);
        expectTextsFit(h, *view.levelMap, "level map");
        h.tap("levelMapLeaderboardBtn");
        expectTextsFit(h, *view.levelMap, "leaderboard");
        h.tap("leaderboardCloseBtn");

        GameFlows::playLevel(h, 1, true, 3, 300, 100);
        h.advance(500);
        // The win may have brought up the advertisement card. It is modal and would swallow the
        // taps on the result panel beneath, so it is closed first, if it is showing at all.
        if (auto* adClose = h.find("adCloseBtn"); adClose && GameHarness::showing(*adClose)) {
            h.tap(*adClose);
        }
        ASSERT_EQ(h.state(), MobileGame::STATE_FINISH_LEVEL);
        expectTextsFit(h, *view.levelFinish, "level-finish panel");
        h.tap("levelFinishShareBtn");
        expectTextsFit(h, *view.levelFinish, "share card");
        h.tap("shareCloseBtn");

        h.tap("levelFinishCharacterBtn");
        ASSERT_EQ(h.state(), MobileGame::STATE_CHARACTER);
        for (const char* tab :
             {"characterTab_points", "characterTab_shop", "characterTab_dressUp"}) {
            h.tap(tab);
            expectTextsFit(h, *view.character, std::string("character page, ") + tab);
        }

        // A game now exists, so the play button asks for confirmation over the start page instead
        // of opening personage creation as it did at the top of the loop.
        GameFlows::post(MainManagerEvent::OPEN_START_PAGE);
        h.tap(*view.startGame->findByName("playButton"));
        expectTextsFit(h, *view.startGame, "confirmation");
    }
}

// Text is drawn at a whole pixel size, so in a small window a title can come out a little wider
// than laid out. Each ribbon's title still keeps clear of the ribbon's two stars, in each
// language and in windows down to half the design size.
TEST(MenuTexts, RibbonTitlesKeepClearOfTheStarsInSmallWindows) {
    for (const std::string language : {"en", "ru"}) {
        GameHarness h({.languageCode = language});
        platform::sdl::HeadlessRenderer raster;
        // The assertions return from this lambda alone, so a missing ribbon on one screen does not
        // keep the later screens from being checked.
        const auto check = [&](platform::ui::Component& screen, const char* title,
                               const std::string& where) {
            SCOPED_TRACE(language + ", " + where);
            h.stage().validate();
            const auto* ribbon = screen.findByName("titleRibbon");
            const auto* label = dynamic_cast<const platform::ui::Label*>(screen.findByName(title));
            ASSERT_NE(ribbon, nullptr);
            ASSERT_NE(label, nullptr);
            ASSERT_FALSE(label->text().empty());
            const float leftStar =
                ribbon->x() + ribbon->width() * ScreenParts::RIBBON_LEFT_STAR_END;
            const float rightStar =
                ribbon->x() + ribbon->width() * ScreenParts::RIBBON_RIGHT_STAR_START;
            // The text is taken as centred in its label: a label at 100, 200 wide with 160 of
            // text, starts the text at 100 + 40 / 2 = 120.
            const float textLeft = label->x() + (label->width() - label->textWidth()) / 2;
            // The start comes from the layout and is the same at each scale, so it is checked
            // once; the rounding shows only in where the text ends.
            EXPECT_GE(textLeft, leftStar + 2);
            for (const float scale : {0.5f, 0.625f, 0.75f, 0.9f, 1.0f, 1.25f}) {
                // A size of 30 at scale 0.625 is 18.75 and is drawn at 19 pixels, a little larger
                // than laid out.
                const int pixels = static_cast<int>(std::lround(label->style().size * scale));
                // The measured width is in screen pixels, so dividing by the scale brings it back
                // to design units. The margin is turned the same way: two pixels at scale 0.5 are
                // 4 design units.
                const auto drawn = raster.fonts().measure(
                    platform::sdl::SdlCanvas::faceOf(label->style()), pixels, label->text());
                // Two pixels clear on the screen.
                EXPECT_LE(textLeft + drawn.width / scale, rightStar - 2 / scale)
                    << "\"" << label->text() << "\" at scale " << scale;
            }
        };
        h.advanceFrames(2);
        h.tap(*h.view().startGame->findByName("playButton"));
        h.advanceFrames(2);
        check(*h.view().createPersonage, "createPersonageTitle", "personage creation");
        GameFlows::newGame(h);
        h.advanceFrames(2);
        check(*h.view().levelMap, "titleRibbonText", "level map");
        GameFlows::post(MainManagerEvent::OPEN_CHARACTER_PAGE);
        h.advanceFrames(2);
        check(*h.view().character, "titleRibbonText", "character page");
    }
}
