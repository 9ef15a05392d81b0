/*
 * Runs the whole application inside GameHarness and checks its start, screen changes, back key,
 * pause, background behaviour, language, zoom and first picture. The tests act by posting events
 * on the bus, pressing keys or tapping components, and then read the view, the model and the
 * recorded gateway calls. They read the result right after acting, so they depend on the event
 * handlers having finished when the post returns. Each test builds its own harness, while the
 * event bus, the pause window and the resource manager are reached through static names.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "events/CreatePersonageEvent.h"
#include "events/MainManagerEvent.h"
#include "events/PauseEvent.h"
#include "gateway/ANEGatewayClass.h"
#include "platform/core/EventBus.h"
#include "platform/core/ProblemLog.h"
#include "platform/ui/KeyCode.h"
#include "platform/ui/ResourceManager.h"
#include "support/GameHarness.h"
#include "support/RecordingGateway.h"
#include "support/TempFolder.h"
#include "view/PauseWindow.h"

using testsupport::GameHarness;
using testsupport::HarnessOptions;
using vellodrim::ApplicationView;
using vellodrim::MainManagerEvent;
using vellodrim::MobileGame;

namespace {

// Events that have no use for a level leave it at 0; GO_TO_PLAY_LEVEL is posted with the number of
// the level to play.
void post(const std::string& type, int level = 0) {
    MainManagerEvent event(type, level);
    platform::EventBus::post(event);
}

void setPause(bool pause) {
    vellodrim::PauseEvent event(vellodrim::PauseEvent::SET_GAME_PAUSE, pause);
    platform::EventBus::post(event);
}

// A new game with the first template, which lands on the level map.
void newGame(GameHarness& h) {
    // This leads to the create-personage screen; the second event, carrying the chosen template,
    // moves on from there to the map.
    post(MainManagerEvent::START_NEW_GAME);
    auto templates = h.model().mainLibrary()->personageForCreateChoseType();
    vellodrim::CreatePersonageEvent chosen(vellodrim::CreatePersonageEvent::CREATE_PERSONAGE,
                                           templates->getItemAt(0));
    platform::EventBus::post(chosen);
}

// Searching backwards from position 0 can match at the very start alone, so this is a "starts
// with" test. The prefix "activate" therefore does not count a call that begins with "deactivate".
std::size_t count(const std::vector<std::string>& calls, const std::string& prefix) {
    return static_cast<std::size_t>(std::count_if(
        calls.begin(), calls.end(), [&](const auto& c) { return c.rfind(prefix, 0) == 0; }));
}

}  // namespace

TEST(ApplicationStart, OpensOnTheStartPageAndInstallsTheGatewayOnlyWhenComplete) {
    // Holding completion back gives the test a view of the state before it: the start page is up
    // already, but the gateway is not installed and the model does not yet count as the mobile
    // game.
    GameHarness h({.complete = false});
    EXPECT_EQ(h.view().currentState(), MobileGame::STATE_START_GAME);
    EXPECT_TRUE(GameHarness::showing(*h.view().startGame));
    EXPECT_FALSE(GameHarness::showing(*h.view().levelMap));
    EXPECT_FALSE(h.model().mobileGame());
    EXPECT_FALSE(vellodrim::ANEGatewayClass::isInstalled());
    // The start-up of the progression rules ran once: the library and the switches are on.
    ASSERT_NE(h.model().mainLibrary(), nullptr);
    EXPECT_TRUE(h.model().gameSound()->enableMusic());
    EXPECT_TRUE(h.model().gameSound()->enableSoundEffect());

    // From here on the same checks turn round, which shows that completion, and not construction,
    // installs the gateway and starts the advertising.
    h.game().creationComplete();
    EXPECT_TRUE(h.model().mobileGame());
    EXPECT_TRUE(vellodrim::ANEGatewayClass::isInstalled());
    EXPECT_EQ(h.scheduler().frameRate(), 31);
    EXPECT_EQ(count(h.advertising->calls, "start"), 1u);
}

TEST(ApplicationStart, NeverRestoresTheLastScreenOfAPreviousRun) {
    GameHarness h;
    newGame(h);
    ASSERT_EQ(h.view().currentState(), MobileGame::STATE_LEVEL_MAP);
    h.restart();
    EXPECT_EQ(h.view().currentState(), MobileGame::STATE_START_GAME);
    // The save is there, so opening on the start page is a choice of the application and not the
    // result of having nothing to restore.
    EXPECT_TRUE(h.model().haveSave());
}

TEST(ApplicationStates, EachStateShowsItsScreenAndShowsOrHidesTheBanner) {
    GameHarness h;
    // The banner calls below are read from this recording and not from the harness's own
    // advertising record.
    vellodrim::testsupport::RecordingGateway::Installed recording;
    struct Step {
        std::function<void()> go;
        const char* state;
        const char* bannerCall;
    };
    // The steps form one walk on a single harness, each starting on the screen where the one
    // before it ended. Reordering them would break it: the template can be chosen once the
    // creation screen is open, and the level is finished after it has been started.
    const std::vector<Step> steps = {
        {[] { post(MainManagerEvent::START_NEW_GAME); }, MobileGame::STATE_CREATE_PERSONAGE,
         "hideAd"},
        {[&h] {
             auto templates = h.model().mainLibrary()->personageForCreateChoseType();
             vellodrim::CreatePersonageEvent e(vellodrim::CreatePersonageEvent::CREATE_PERSONAGE,
                                               templates->getItemAt(0));
             platform::EventBus::post(e);
         },
         MobileGame::STATE_LEVEL_MAP, "showAd false"},
        {[] { post(MainManagerEvent::GO_TO_PLAY_LEVEL, 1); }, MobileGame::STATE_LEVEL_PLAY,
         "showAd false"},
        {[] { post(MainManagerEvent::GO_TO_FINISH_LEVEL); }, MobileGame::STATE_FINISH_LEVEL,
         "showAd false"},
        {[] { post(MainManagerEvent::OPEN_CHARACTER_PAGE); }, MobileGame::STATE_CHARACTER,
         "showAd false"},
        {[] { post(MainManagerEvent::OPEN_START_PAGE); }, MobileGame::STATE_START_GAME, "hideAd"},
    };
    for (const auto& step : steps) {
        // Clearing before each step limits the count to the calls of that one transition;
        // otherwise the repeated "showAd false" would add up over the walk.
        recording->calls.clear();
        step.go();
        EXPECT_EQ(h.view().currentState(), step.state);
        EXPECT_EQ(count(recording->calls, step.bannerCall), 1u) << step.state;
    }
    // The finish panel lies over the battle screen.
    post(MainManagerEvent::GO_TO_LEVEL_MAP);
    post(MainManagerEvent::GO_TO_PLAY_LEVEL, 1);
    post(MainManagerEvent::GO_TO_FINISH_LEVEL);
    EXPECT_TRUE(GameHarness::showing(*h.view().gameArea));
    EXPECT_TRUE(GameHarness::showing(*h.view().levelFinish));
}

TEST(ApplicationBackKey, IsRoutedByStateAndAlwaysConsumed) {
    GameHarness h;
    struct Case {
        std::function<void()> reach;
        const char* before;
        const char* after;
    };
    // The cases share one harness, so the "after" screen of a case is where the next one starts.
    // The new game ends on the start page, which is why the battle case first posts
    // GO_TO_LEVEL_MAP; BACK then leaves it on the map, and the finish case can start its level
    // directly.
    const std::vector<Case> cases = {
        {[] {}, MobileGame::STATE_START_GAME, MobileGame::STATE_START_GAME},
        {[] { post(MainManagerEvent::START_NEW_GAME); }, MobileGame::STATE_CREATE_PERSONAGE,
         MobileGame::STATE_START_GAME},
        {[&h] { newGame(h); }, MobileGame::STATE_LEVEL_MAP, MobileGame::STATE_START_GAME},
        {[] {
             post(MainManagerEvent::GO_TO_LEVEL_MAP);
             post(MainManagerEvent::GO_TO_PLAY_LEVEL, 1);
         },
         MobileGame::STATE_LEVEL_PLAY, MobileGame::STATE_LEVEL_MAP},
        {[] {
             post(MainManagerEvent::GO_TO_PLAY_LEVEL, 1);
             post(MainManagerEvent::GO_TO_FINISH_LEVEL);
         },
         MobileGame::STATE_FINISH_LEVEL, MobileGame::STATE_LEVEL_MAP},
        {[] { post(MainManagerEvent::OPEN_CHARACTER_PAGE); }, MobileGame::STATE_CHARACTER,
         MobileGame::STATE_LEVEL_MAP},
    };
    for (const auto& c : cases) {
        c.reach();
        ASSERT_EQ(h.view().currentState(), c.before);
        // A true result means that the key was consumed. That holds on the start page too, where
        // BACK changes no state, and the exit counter after the loop confirms that none of the
        // presses asked to leave the game.
        EXPECT_TRUE(h.stage().keyDown(platform::ui::KeyCode::BACK)) << c.before;
        EXPECT_EQ(h.view().currentState(), c.after) << c.before;
    }
    EXPECT_EQ(h.exitRequests, 0);
}

TEST(ApplicationBackKey, LeavesAPausedBattleAndTheWindowStaysUntilResume) {
    GameHarness h;
    newGame(h);
    post(MainManagerEvent::GO_TO_PLAY_LEVEL, 1);
    setPause(true);
    // Kept so that the checks after BACK can tell that it is still the same window and not a new
    // one opened in its place.
    auto window = vellodrim::PauseWindow::instance;
    ASSERT_NE(window, nullptr);
    h.pressBack();
    EXPECT_EQ(h.view().currentState(), MobileGame::STATE_LEVEL_MAP);
    EXPECT_EQ(vellodrim::PauseWindow::instance, window);
    EXPECT_TRUE(h.game().popUps().isPopUp(*window));

    // Resuming works from the map as well: the tap lifts the pause, clears the instance and leaves
    // the pop-up layer empty.
    h.tap(window->resumeButton());
    EXPECT_FALSE(h.model().isPause());
    EXPECT_EQ(vellodrim::PauseWindow::instance, nullptr);
    EXPECT_EQ(h.game().popUps().count(), 0u);
}

TEST(ApplicationPause, OneWindowPerPauseAndANewOneAfterEachResume) {
    GameHarness h;
    setPause(true);
    auto first = vellodrim::PauseWindow::instance;
    // Pausing while paused must neither replace the window nor stack a second one on the layer.
    setPause(true);
    EXPECT_EQ(vellodrim::PauseWindow::instance, first);
    EXPECT_EQ(h.game().popUps().count(), 1u);
    // The window's resume button goes through the pop-up layer and is handled once: each run of
    // setGamePause writes false, and pausing again at once makes a second run a second change.
    int resumes = 0;
    // The listener sets the pause again inside the very change that lifted it. Handled once, the
    // tap gives one change to false and a count of 1; a second handling would find the pause on
    // again, lift it again and bring the count to 2.
    auto repause = h.model().isPause.onChange([&](const bool&, const bool& now) {
        if (!now) {
            ++resumes;
            h.model().isPause = true;
        }
    });
    h.tap(first->resumeButton());
    EXPECT_EQ(resumes, 1);
    // With the listener still connected, the setPause(false) that ends the test would be turned
    // straight back into a pause.
    repause.disconnect();
    setPause(true);
    EXPECT_NE(vellodrim::PauseWindow::instance, first);
    setPause(false);
}

TEST(ApplicationBackground, PausesABattleAndSilencesTheMusicTheForegroundDoesNotResume) {
    GameHarness h;
    newGame(h);
    post(MainManagerEvent::GO_TO_PLAY_LEVEL, 1);
    // Drops the calls made by the start-up and by entering the level, so the counts below belong
    // to the trip to the background and back.
    h.advertising->calls.clear();
    h.sendToBackground();
    EXPECT_TRUE(h.model().isPause());
    EXPECT_NE(vellodrim::PauseWindow::instance, nullptr);
    EXPECT_TRUE(h.model().gameSound()->isHideMusic);
    EXPECT_EQ(count(h.advertising->calls, "deactivate"), 1u);

    h.bringToForeground();
    // Coming back lifts the mute but not the pause; the player has to resume the battle.
    EXPECT_TRUE(h.model().isPause());
    EXPECT_FALSE(h.model().gameSound()->isHideMusic);
    // The list still holds the "deactivate" call from before, which the prefix match leaves out.
    EXPECT_EQ(count(h.advertising->calls, "activate"), 1u);
}

TEST(ApplicationBackground, OnOtherScreensOnlySilencesTheMusic) {
    GameHarness h;
    newGame(h);
    // The new game stands on the map, where there is no battle to pause, so the mute is the one
    // effect expected.
    h.sendToBackground();
    EXPECT_FALSE(h.model().isPause());
    EXPECT_TRUE(h.model().gameSound()->isHideMusic);
}

TEST(ApplicationLanguage, TheSystemLanguageChoosesTheLocaleElseEnglish) {
    // The code is compared as a whole: "ru" gives Russian, while "ru-RU" falls back to English
    // just as "de" does.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"ru", ApplicationView::RUSSIAN_LOCALE},    {"en", ApplicationView::ENGLISH_LOCALE},
        {"de", ApplicationView::ENGLISH_LOCALE},    {"zh-CN", ApplicationView::ENGLISH_LOCALE},
        {"ru-RU", ApplicationView::ENGLISH_LOCALE},
    };
    GameHarness h;
    for (const auto& [language, locale] : cases) {
        h.restart({.languageCode = language});
        EXPECT_EQ(h.view().localeCode(), locale) << language;
        EXPECT_EQ(platform::ui::ResourceManager::current().localeChain(),
                  std::vector<std::string>{locale});
        // The start page's language list has to agree with the locale in force: index 0 is English
        // and index 1 Russian.
        EXPECT_EQ(h.view().startGame->selectedLocaleIndex(),
                  locale == ApplicationView::ENGLISH_LOCALE ? 0 : 1);
    }
}

// A texts file that cannot be read leaves raw keys on the screen; the log says which file and
// why, and the game still starts.
TEST(ApplicationLanguage, ATextsFileThatCannotBeReadIsSaidWithItsFileAndReason) {
    // Declared before the harness, so the folder is destroyed after it and exists for as long as
    // the game may read from it.
    fakes::TempFolder assets;
    std::filesystem::create_directories(assets.path() / "locale");
    // The trailing comma makes this invalid JSON. No Russian file is written at all, so one start
    // produces both kinds of failure, a parse error and a file that cannot be opened.
    std::ofstream(assets.path() / "locale" / "en_US.json") << R"({"play": "Play",})";
    std::vector<std::string> problems;
    // The sink has to be in place before the harness is built, since the texts are read while the
    // game starts.
    const platform::ProblemLog::ScopedSink log(
        [&problems](const std::string& line) { problems.push_back(line); });
    GameHarness h({.assetFolder = assets.path()});
    EXPECT_EQ(h.view().currentState(), MobileGame::STATE_START_GAME);
    ASSERT_EQ(problems.size(), 2u);
    const auto english = (assets.path() / "locale" / "en_US.json").string();
    const auto russian = (assets.path() / "locale" / "ru_RU.json").string();
    // Compared as a prefix, because what follows the line number is the parser's own wording.
    EXPECT_EQ(problems[0].rfind("Texts " + english + ": parse error at line 1", 0), 0u)
        << problems[0];
    EXPECT_EQ(problems[1], "Texts " + russian + ": cannot be opened");

    problems.clear();
    // Restarting without options goes back to the shipped assets, so an empty log here shows that
    // the two messages came from the broken folder.
    h.restart();
    EXPECT_TRUE(problems.empty()) << "the shipped texts read without a word";
}

TEST(ApplicationLanguage, AFlagPickedOnTheStartPageTakesEffectAtOnce) {
    GameHarness h;
    // The index is set first because the handler, called directly here in place of a tap, acts on
    // the current selection.
    h.view().startGame->setSelectedLocaleIndex(1);
    h.view().startGame->changeLangListHandler();
    EXPECT_EQ(platform::ui::ResourceManager::current().localeChain(),
              std::vector<std::string>{ApplicationView::RUSSIAN_LOCALE});
}

TEST(ApplicationZoom, ZoomFollowsTheScreensDotsPerInchWhereTheStageIsNotLetterboxed) {
    // The expected zooms fit the density divided by 326 and held at 1 or more: 489 / 326 is 1.5
    // and 652 / 326 is 2, while 160 would give about 0.49 and stays at 1.
    const std::vector<std::pair<double, double>> cases = {{160, 1}, {326, 1}, {489, 1.5}, {652, 2}};
    for (const auto& [dpi, zoom] : cases) {
        GameHarness h({.screenDpi = dpi, .stageLetterboxed = false});
        EXPECT_DOUBLE_EQ(h.view().zoomDpi(), zoom) << dpi;
        EXPECT_DOUBLE_EQ(h.view().antiZoomDpi(), 1 / zoom) << dpi;
        // The desktop's letterboxed stage has the reference density on any display.
        GameHarness desktop({.screenDpi = dpi});
        EXPECT_DOUBLE_EQ(desktop.view().zoomDpi(), 1) << dpi;
        EXPECT_DOUBLE_EQ(desktop.view().antiZoomDpi(), 1) << dpi;
    }
}

// The state the game opens in draws the start page over the whole window: no pixel is left at
// the black the renderer clears to, and the page is not one flat colour.
TEST(ApplicationPictures, StartStateRendersToAPicture) {
    GameHarness h;
    const auto file = h.renderPng("app-start-state");
    EXPECT_TRUE(std::filesystem::exists(file));
    const auto& frame = h.renderer();
    int black = 0;
    std::set<std::uint32_t> colours;
    // Every fourth pixel both ways is enough: 200 rows of 120 samples, 24000 in all.
    for (int y = 0; y < 800; y += 4) {
        for (int x = 0; x < 480; x += 4) {
            const auto c = frame.pixel(x, y);
            // The comparison adds 1 for a pure black sample and 0 for any other.
            black += c.r == 0 && c.g == 0 && c.b == 0;
            // Packs the three channels into one number, so the set counts distinct colours; red 1,
            // green 2, blue 3 becomes 0x010203.
            colours.insert(static_cast<std::uint32_t>(c.r) << 16 | c.g << 8 | c.b);
        }
    }
    EXPECT_EQ(black, 0);
    EXPECT_GT(colours.size(), 100u);
}
