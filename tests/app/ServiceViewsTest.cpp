/*
 * Runs the game with desktop services and checks the views that take the place of a phone's
 * service screens: the advertisement strip and card, the score list and the share card. A test
 * reaches a screen by posted events or taps, then compares what the view shows with what the
 * service behind it reports. The harness exposes those services, so the text that was copied or
 * the address that was opened can be read back. The advertisement card and the score list are
 * modal, so they have to be closed before the buttons beneath them work again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "events/MainManagerEvent.h"
#include "model/entity/GameSharedObject.h"
#include "platform/ui/KeyCode.h"
#include "support/GameFlows.h"
#include "support/GameHarness.h"

using testsupport::GameFlows;
using testsupport::GameHarness;
using testsupport::HarnessOptions;
using vellodrim::MainManagerEvent;
using vellodrim::MobileGame;

namespace {

HarnessOptions desktop(const char* language = "en") {
    return {.languageCode = language, .desktopServices = true};
}

// A level won from the map, with time for the battle's advertisement to load.
void winLevel(GameHarness& h, int level) {
    GameFlows::post(MainManagerEvent::GO_TO_PLAY_LEVEL, level);
    h.advanceFrames(3);
    // The score of 500 is the one the score list test reads back.
    GameFlows::finishBattle(h, true, 3, 500, 10);
}

}  // namespace

TEST(ServiceViews, TheBannerStripShowsAtTheTopInTheStatesThatAskForIt) {
    GameHarness h(desktop());
    auto* ads = h.game().advertisingContainer();
    ASSERT_NE(ads, nullptr);
    // The strip exists on the start page but is not visible there, so it is the move into the game
    // that brings it up.
    EXPECT_FALSE(GameHarness::showing(ads->banner()));

    GameFlows::newGame(h);
    // The service and the view are asked apart: the first says that a banner is up, the second
    // that it can be seen on the stage.
    ASSERT_TRUE(h.houseAds->bannerShown());
    EXPECT_TRUE(GameHarness::showing(ads->banner()));
    EXPECT_EQ(ads->banner().source(), "images/ui/house_ad_banner");
    // The corner is turned into stage coordinates, so an offset of a parent would count too and
    // not just the strip's own position.
    const auto corner = ads->banner().localToGlobal({0, 0});
    EXPECT_EQ(corner.x, 0);
    EXPECT_EQ(corner.y, 0);
    EXPECT_EQ(ads->banner().width(), 480);
    EXPECT_EQ(ads->banner().height(), 75);
    h.renderPng("banner_level_map_en");

    GameFlows::post(MainManagerEvent::OPEN_START_PAGE);
    EXPECT_FALSE(GameHarness::showing(ads->banner()));
}

TEST(ServiceViews, AWinShowsTheFullScreenCardUntilItsCloseButton) {
    GameHarness h(desktop());
    GameFlows::newGame(h);
    auto* ads = h.game().advertisingContainer();

    // A loss shows no card.
    GameFlows::post(MainManagerEvent::GO_TO_PLAY_LEVEL, 1);
    // The same wait as in winLevel(), so a missing card comes from the loss and not from too
    // little time to load.
    h.advanceFrames(3);
    GameFlows::finishBattle(h, false, 0, 0, 5);
    EXPECT_FALSE(ads->cardShown());

    winLevel(h, 1);
    ASSERT_TRUE(h.houseAds->fullScreenShown());
    EXPECT_TRUE(ads->cardShown());
    EXPECT_TRUE(GameHarness::showing(ads->card()));
    h.renderPng("advertisement_card");
    // The card is modal: the result panel beneath takes no tap.
    h.tap("levelFinishMenuBtn");
    // The tap changed nothing. The same tap further down, once the card is closed, does lead to
    // the map.
    EXPECT_EQ(h.state(), MobileGame::STATE_FINISH_LEVEL);

    h.tap("adCloseBtn");
    EXPECT_FALSE(h.houseAds->fullScreenShown());
    EXPECT_FALSE(ads->cardShown());
    EXPECT_TRUE(GameHarness::showing(ads->banner()));
    h.advance(500);
    h.renderPng("level_finish_with_banner_en");
    h.tap("levelFinishMenuBtn");
    EXPECT_EQ(h.state(), MobileGame::STATE_LEVEL_MAP);

    // The next win within three minutes brings no card.
    winLevel(h, 2);
    // winLevel() allows the same loading time as before, so what holds the card back is the short
    // time since the last one.
    EXPECT_FALSE(ads->cardShown());
}

TEST(ServiceViews, TheLeaderboardButtonsOpenTheModalListOfScores) {
    GameHarness h(desktop());
    GameFlows::newGame(h);
    winLevel(h, 1);
    // The win brought up the advertisement card, which would take the taps meant for the map.
    h.tap("adCloseBtn");
    GameFlows::post(MainManagerEvent::GO_TO_LEVEL_MAP);
    auto* list = h.game().leaderboardList();
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->shown());

    h.tap("levelMapLeaderboardBtn");
    ASSERT_TRUE(list->shown());
    // Row 0 is read next, so a wrong count has to stop the test here.
    ASSERT_EQ(list->rows()->length(), 1u);
    EXPECT_EQ(list->rows()->getItemAt(0).score, 500);
    EXPECT_EQ(list->rows()->getItemAt(0).place, 1);
    EXPECT_FALSE(GameHarness::showing(*h.find("leaderboardEmpty")));
    h.renderPng("leaderboard_en");
    // Modal: the map beneath takes no tap.
    h.tap("levelMapBackBtn");
    EXPECT_EQ(h.state(), MobileGame::STATE_LEVEL_MAP);
    h.tap("leaderboardCloseBtn");
    EXPECT_FALSE(list->shown());

    // One and the same list serves both pages: the pointer taken above is asked again after the
    // tap on the character page.
    GameFlows::post(MainManagerEvent::OPEN_CHARACTER_PAGE);
    h.tap("characterLeaderboardBtn");
    EXPECT_TRUE(list->shown());
    h.tap("leaderboardCloseBtn");
}

TEST(ServiceViews, TheShareCardCopiesTheTextOrOpensAMailDraft) {
    GameHarness h(desktop());
    GameFlows::newGame(h);
    // A lost level brings no advertisement, so nothing covers the share button on the result.
    GameFlows::playLevel(h, 1, false, 0, 0, 5);
    h.advance(500);
    auto* card = h.game().shareCardView();
    ASSERT_NE(card, nullptr);

    h.tap("levelFinishShareBtn");
    ASSERT_TRUE(card->shown());
    EXPECT_EQ(h.find<platform::ui::Label>("shareCardTitle")->text(), "Share:");
    // A copy, kept to compare with the clipboard after the card has closed.
    const std::string text = h.shareCard->text();
    EXPECT_EQ(h.find<platform::ui::Label>("shareCardText")->text(), text);
    h.renderPng("share_card_en");
    h.tap("shareCopyBtn");
    ASSERT_EQ(h.clipboard->texts.size(), 1u);
    EXPECT_EQ(h.clipboard->texts[0], text);
    EXPECT_FALSE(card->shown());

    // Each choice closes the card, so it is opened anew for the next one.
    h.tap("levelFinishShareBtn");
    h.tap("shareMailBtn");
    ASSERT_EQ(h.browser->opened.size(), 1u);
    // Searching back from position 0 tries the very start only, so this asks whether the address
    // begins this way. Nothing stands between the colon and the question mark: the draft names no
    // recipient and leaves that to the player.
    EXPECT_EQ(h.browser->opened[0].rfind("mailto:?subject=", 0), 0u);
    EXPECT_FALSE(card->shown());

    h.tap("levelFinishShareBtn");
    h.tap("shareCloseBtn");
    EXPECT_FALSE(card->shown());
    // Still the one text from the copy button; neither the mail draft nor the close button has
    // added another.
    EXPECT_EQ(h.clipboard->texts.size(), 1u);
}

// On a phone these are the services' own screens, and BACK closes them without reaching the
// game; here each view takes BACK first, so the game's routing does not change the screen.
TEST(ServiceViews, BackClosesTheShownServiceScreenAndLeavesTheScreenBeneath) {
    GameHarness h(desktop());
    GameFlows::newGame(h);
    auto* ads = h.game().advertisingContainer();
    auto* list = h.game().leaderboardList();
    auto* card = h.game().shareCardView();
    ASSERT_TRUE(ads && list && card);
    // One way to bring up a service screen, and what must hold after the first and the second
    // BACK. The steps are stored as functions because they run later, in the loop; they hold the
    // harness and the views by reference, and those outlive the table.
    struct Case {
        const char* name;
        std::function<void()> open;
        // The view and its service both say whether it shows.
        std::function<bool()> viewShown;
        std::function<bool()> serviceShown;
        platform::ui::Component* screen;
        const char* state;
        // Where the next BACK goes, the game's own routing again.
        const char* afterNextBack;
    };
    // The cases share one harness and run in this order, so each starts where the one before ended
    // and first finds its own way to its screen. The share card case loses its level so that no
    // advertisement covers the result.
    const std::vector<Case> cases = {
        {"scores on the map",
         [&] {
             GameFlows::post(MainManagerEvent::GO_TO_LEVEL_MAP);
             h.tap("levelMapLeaderboardBtn");
         },
         [&] { return list->shown(); }, [&] { return list->shown(); }, h.view().levelMap.get(),
         MobileGame::STATE_LEVEL_MAP, MobileGame::STATE_START_GAME},
        {"scores on the character page",
         [&] {
             // The case before ended on the start page. The map is opened first so that the
             // character page is entered from it, and the second BACK leads there.
             GameFlows::post(MainManagerEvent::GO_TO_LEVEL_MAP);
             GameFlows::post(MainManagerEvent::OPEN_CHARACTER_PAGE);
             h.tap("characterLeaderboardBtn");
         },
         [&] { return list->shown(); }, [&] { return list->shown(); }, h.view().character.get(),
         MobileGame::STATE_CHARACTER, MobileGame::STATE_LEVEL_MAP},
        {"advertisement after a win", [&] { winLevel(h, 1); }, [&] { return ads->cardShown(); },
         [&] { return h.houseAds->fullScreenShown(); }, h.view().levelFinish.get(),
         MobileGame::STATE_FINISH_LEVEL, MobileGame::STATE_LEVEL_MAP},
        {"share card on the result",
         [&] {
             GameFlows::playLevel(h, 1, false, 0, 0, 5);
             h.advance(500);
             h.tap("levelFinishShareBtn");
         },
         [&] { return card->shown(); }, [&] { return h.shareCard->shown(); },
         h.view().levelFinish.get(), MobileGame::STATE_FINISH_LEVEL, MobileGame::STATE_LEVEL_MAP},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.open();
        ASSERT_TRUE(c.viewShown());
        ASSERT_TRUE(c.serviceShown());
        // The key goes straight to the stage so that the result can be checked: true means that
        // something took it.
        EXPECT_TRUE(h.stage().keyDown(platform::ui::KeyCode::BACK));
        h.stage().keyUp(platform::ui::KeyCode::BACK);
        EXPECT_FALSE(c.viewShown());
        EXPECT_FALSE(c.serviceShown());
        EXPECT_EQ(h.game().popUps().count(), 0u);
        // The game's state and the view's are compared apart, since one could move without the
        // other.
        EXPECT_EQ(h.state(), c.state);
        EXPECT_EQ(h.view().currentState(), c.state);
        EXPECT_TRUE(GameHarness::showing(*c.screen));

        h.pressBack();
        EXPECT_EQ(h.state(), c.afterNextBack);
    }
    // Two presses in each of four cases, and none of the eight may ask to leave the game, not even
    // the one that ends on the start page.
    EXPECT_EQ(h.exitRequests, 0);
}

TEST(ServiceViews, RussianTexts) {
    GameHarness h(desktop("ru"));
    GameFlows::newGame(h);
    GameFlows::post(MainManagerEvent::OPEN_CHARACTER_PAGE);
    // The button submits before it shows, so even a new hero's 0 is on the board.
    h.tap("characterLeaderboardBtn");
    ASSERT_EQ(h.game().leaderboardList()->rows()->length(), 1u);
    EXPECT_EQ(h.game().leaderboardList()->rows()->getItemAt(0).score, 0);
    h.renderPng("leaderboard_ru");
    h.tap("leaderboardCloseBtn");
    GameFlows::playLevel(h, 1, false, 0, 0, 5);
    h.advance(500);
    h.tap("levelFinishShareBtn");
    h.renderPng("share_card_ru");
}
