/*
 * Drives the start page, its confirmation pop-up and the hero creation page by taps and the back
 * key. A test usually looks at three things: the events that reach the stage, which ScreenEvents
 * records, the state the game ends in, and what a restart finds on the disk. The order play, first
 * template, level map gives the first save, and the helpers below build on it. Once a save exists,
 * play opens the confirmation first, so a test that wants a second hero must also tap its OK
 * button. References to parts of a screen are fetched again through h.view() after a restart.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "events/CreatePersonageEvent.h"
#include "events/MainManagerEvent.h"
#include "events/NavigateToURL.h"
#include "platform/sdl/HeadlessRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/ResourceManager.h"
#include "platform/ui/Stage.h"
#include "platform/ui/ToggleButton.h"
#include "support/Files.h"
#include "support/GameHarness.h"
#include "support/ShownTexts.h"
#include "view/LocaleItemRenderer.h"
#include "view/PersonageItemRenderer.h"
#include "view/popup/ConfirmCleareSaveData.h"
#include "view/skin/buttons/PromoSymbolSkin.h"

using testsupport::GameHarness;
using testsupport::HarnessOptions;
using vellodrim::CreatePersonageEvent;
using vellodrim::MainManagerEvent;
using vellodrim::MobileGame;
using vellodrim::NavigateToURL;

namespace {

// Records the events that the screens send, as they bubble to the stage.
struct ScreenEvents {
    // The listeners capture this, so a recorder must stay where it was made and is never copied.
    // Tests declare it after their harness, so it goes before the stage does. The connections are
    // the last member and are therefore destroyed first, while the lists the listeners write to
    // still exist.
    explicit ScreenEvents(platform::ui::Stage& stage) {
        for (const char* type :
             {MainManagerEvent::START_NEW_GAME, MainManagerEvent::OPEN_START_PAGE,
              MainManagerEvent::LOAD_PROGRESS, MainManagerEvent::GO_TO_LEVEL_MAP,
              CreatePersonageEvent::CREATE_PERSONAGE, NavigateToURL::NAVIGATE_TO_ANDROID_MARKET,
              NavigateToURL::NAVIGATE_TO_RPG, NavigateToURL::NAVIGATE_TO_QUILLFEN}) {
            connections += stage.addEventListener(type, [this, &stage](platform::Event& e) {
                // The type and the number of open pop-ups are stored together, so both lists share
                // an index: popUpsAtEvent[0] tells how many pop-ups were open as types[0] was
                // sent.
                types.push_back(e.type());
                popUpsAtEvent.push_back(stage.popUpManager().count());
                // For events of another class the cast gives null. The heroes therefore have their
                // own numbering: personages[0] belongs to the first CREATE_PERSONAGE, wherever
                // that stands in types.
                if (auto* chosen = e.as<CreatePersonageEvent>()) {
                    personages.push_back(chosen->personage());
                }
            });
        }
    }
    std::size_t count(const std::string& type) const {
        return static_cast<std::size_t>(std::count(types.begin(), types.end(), type));
    }
    std::vector<std::string> types;
    std::vector<std::size_t> popUpsAtEvent;
    std::vector<std::shared_ptr<vellodrim::Personage>> personages;
    platform::ConnectionSet connections;
};

// Looks a component up by name below the given screen and returns it as T. The default type is
// enough for a tap; a test that reads a label, a selection or an enabled flag names the class that
// has it. The name goes into the failure message, since many calls share this one check.
template <class T = platform::ui::Component>
T& part(platform::ui::Component& screen, const std::string& name) {
    auto* found = screen.find<T>(name);
    EXPECT_NE(found, nullptr) << name;
    return *found;
}

// Pop-ups live in a layer of the stage and not under the page that opened them, so the search
// starts there. Null means that no confirmation is open, which several tests check for.
vellodrim::ConfirmCleareSaveData* confirmation(GameHarness& h) {
    return h.stage().popUpLayer().find<vellodrim::ConfirmCleareSaveData>("confirmCleareSaveData");
}

// The index follows the order of the templates in the library, so cell 1 shows what getItemAt(1)
// returns.
vellodrim::PersonageItemRenderer& templateCell(GameHarness& h, std::size_t index) {
    return static_cast<vellodrim::PersonageItemRenderer&>(
        h.view().createPersonage->selectPersonageList().rendererAt(index));
}

// From the start page without a save: play, then the first template.
void createFirstHero(GameHarness& h) {
    // Works only while there is no save: with one, the tap on play would open the confirmation and
    // the state would not change. A failed ASSERT leaves only this helper, and the calling test
    // goes on after it.
    h.tap(part(*h.view().startGame, "playButton"));
    ASSERT_EQ(h.state(), MobileGame::STATE_CREATE_PERSONAGE);
    h.tap(templateCell(h, 0));
    ASSERT_EQ(h.state(), MobileGame::STATE_LEVEL_MAP);
}

// The start page again after a first hero, so a save exists.
void backOnTheStartPageWithASave(GameHarness& h) {
    // Coming from the level map, the back key does not remove the hero or its save. That is what
    // lets the continue button be enabled for the tests that start here.
    createFirstHero(h);
    h.pressBack();  // level map -> start page
    ASSERT_EQ(h.state(), MobileGame::STATE_START_GAME);
}

}  // namespace

TEST(StartPage, PlayWithoutASaveOpensPersonageCreationAtOnce) {
    GameHarness h;
    ScreenEvents events(h.stage());
    ASSERT_FALSE(h.model().haveSave());
    // Without a save there is nothing to continue, so the button must be off from the first moment
    // the page shows.
    EXPECT_FALSE(part<platform::ui::Button>(*h.view().startGame, "continueButton").enabled());
    h.tap(part(*h.view().startGame, "playButton"));
    EXPECT_EQ(h.state(), MobileGame::STATE_CREATE_PERSONAGE);
    EXPECT_EQ(events.types, std::vector<std::string>{MainManagerEvent::START_NEW_GAME});
    EXPECT_EQ(h.stage().popUpManager().count(), 0u);
}

// Waiting on the start page, only the two promotional symbols move: each frame redraws their
// rectangles and nothing else, and the picture is the one a whole redraw makes.
TEST(StartPage, WhileItWaitsOnlyThePromotionalSymbolsAreDrawnAgain) {
    // Two renderers draw the same stage: the harness's own redraws only what changed, the
    // reference redraws everything. Where their pixels agree, the partial redraw has missed
    // nothing.
    GameHarness h;
    auto& stage = h.stage();
    auto& screen = *h.view().startGame;
    auto& frames = h.renderer().stageRenderer();
    platform::sdl::HeadlessRenderer reference(480, 800);
    // The page fades in first, and its pictures get their settled rasters a few frames later
    // (TextureCache).
    h.renderer().renderChanges(stage);
    reference.render(stage);
    h.advance(1000);
    // Both renderers must draw in each of these frames, because settling counts drawn frames. One
    // frame beyond SETTLED_FRAMES makes sure that no picture changes its raster during the
    // measured frames, which would add changes outside the symbols.
    for (int frame = 0; frame < platform::sdl::TextureCache::SETTLED_FRAMES + 1; ++frame) {
        h.renderer().renderChanges(stage);
        reference.render(stage);
        h.advanceFrames(1);
    }
    // The union of both symbols' boxes, each carried to stage coordinates by its global matrix. It
    // is one rectangle, so a change in the space between the two symbols would pass as well.
    const platform::ui::Rect symbols = [&] {
        platform::ui::Rect around;
        for (const char* name : {"promoButton1", "promoButton2"}) {
            auto& button = part<platform::ui::Button>(screen, name);
            auto* skin = dynamic_cast<vellodrim::PromoSymbolSkin*>(button.skin());
            // A fatal ASSERT returns without a value and cannot stand in a lambda that returns a
            // rectangle. Hence the EXPECT followed by a test of the pointer.
            EXPECT_NE(skin, nullptr) << name;
            if (skin) {
                around =
                    around.united(skin->symbol().globalMatrix().apply(skin->symbol().bounds()));
            }
        }
        return around;
    }();
    ASSERT_FALSE(symbols.empty());
    // Read after the warm-up, whose whole frames are expected. The checks at the end look only at
    // what these 30 frames add.
    const long partial = frames.partialFrames();
    const long whole = frames.wholeFrames();
    // Packs red, green and blue into one number per pixel, row by row, and leaves alpha out. Pure
    // red, for example, becomes 0xFF0000.
    auto pixels = [](platform::sdl::HeadlessRenderer& r) {
        std::vector<std::uint32_t> out;
        for (int y = 0; y < 800; ++y) {
            for (int x = 0; x < 480; ++x) {
                const auto c = r.pixel(x, y);
                out.push_back(std::uint32_t(c.r) << 16 | std::uint32_t(c.g) << 8 | c.b);
            }
        }
        return out;
    };
    for (int frame = 1; frame <= 30; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        h.advanceFrames(1);
        // Checked before drawing, because it is the advanced frame that must have asked for a
        // redraw.
        ASSERT_TRUE(stage.needsRedraw()) << "the symbols play on";
        h.renderer().renderChanges(stage);
        reference.render(stage);
        ASSERT_FALSE(frames.changedPixels().empty());
        for (const SDL_Rect& r : frames.changedPixels()) {
            // Within the symbols, give or take the pixel a picture's edge may fall in.
            EXPECT_GE(r.x, static_cast<int>(symbols.x) - 1);
            EXPECT_GE(r.y, static_cast<int>(symbols.y) - 1);
            // The cast cuts off the fraction: a right edge at 100.6 becomes 100 and the limit 102,
            // which allows the partly covered pixel up to 101 and one more. The left and top edges
            // are cut downwards already, so 1 is enough there.
            EXPECT_LE(r.x + r.w, static_cast<int>(symbols.right()) + 2);
            EXPECT_LE(r.y + r.h, static_cast<int>(symbols.bottom()) + 2);
        }
        // Each picture has 480 x 800 = 384,000 pixels, so they are compared on frames 1, 6, 12,
        // 18, 24 and 30 only. Both renderers still draw on every frame, which keeps the partial
        // picture building on itself between the comparisons.
        if (frame % 6 == 0 || frame == 1) {
            // EXPECT_TRUE on the comparison, instead of EXPECT_EQ on the lists, keeps a failure
            // from printing the pixel values.
            EXPECT_TRUE(pixels(h.renderer()) == pixels(reference));
        }
    }
    // No frame fell back to a whole redraw, and each of the 30 was drawn as a partial one, so none
    // was skipped.
    EXPECT_EQ(frames.wholeFrames(), whole);
    EXPECT_EQ(frames.partialFrames(), partial + 30);
}

TEST(StartPage, PlayOverASaveAsksFirstCloseSendsNothingAndOkStartsOnce) {
    GameHarness h;
    backOnTheStartPageWithASave(h);
    auto& start = *h.view().startGame;
    EXPECT_TRUE(start.enabledContinueGame());
    EXPECT_TRUE(part<platform::ui::Button>(start, "continueButton").enabled());
    const auto savedHero = h.model().currentGame()->personage();

    ScreenEvents events(h.stage());
    h.tap(part(start, "playButton"));
    auto* first = confirmation(h);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(events.types.empty());
    EXPECT_EQ(h.state(), MobileGame::STATE_START_GAME);
    // Modal: the page beneath takes no tap while it shows.
    h.tap(part(start, "continueButton"));
    EXPECT_EQ(h.state(), MobileGame::STATE_START_GAME);
    // Never wider than the screen less 20 pixels, and centred.
    EXPECT_LE(first->width(), 460.0f);
    EXPECT_FLOAT_EQ(first->x(), (480 - first->width()) / 2);
    EXPECT_FLOAT_EQ(first->y(), (800 - first->height()) / 2);

    // Closing is a refusal: the pop-up goes, the recorder stays empty and the page can be tapped
    // again.
    h.tap(part(*first, "confirmCloseButton"));
    EXPECT_EQ(confirmation(h), nullptr);
    EXPECT_EQ(h.stage().popUpManager().count(), 0u);
    EXPECT_TRUE(events.types.empty());

    // Asking again must bring a working confirmation with its action in place, so the earlier
    // refusal has not used it up.
    h.tap(part(start, "playButton"));
    auto* second = confirmation(h);
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(second->confirmYes);
    h.tap(part(*second, "confirmOkButton"));
    EXPECT_EQ(events.types, std::vector<std::string>{MainManagerEvent::START_NEW_GAME});
    EXPECT_EQ(events.popUpsAtEvent, std::vector<std::size_t>{1});  // sent before it closed
    EXPECT_EQ(h.stage().popUpManager().count(), 0u);
    EXPECT_EQ(h.state(), MobileGame::STATE_CREATE_PERSONAGE);

    // Nothing is replaced before a template is chosen: back, and the save is still there.
    h.tap(part(*h.view().createPersonage, "backButton"));
    EXPECT_EQ(h.state(), MobileGame::STATE_START_GAME);
    EXPECT_TRUE(start.enabledContinueGame());
    // The check before this could be met from memory. After a restart the flag can only come from
    // what is on the disk, and the page is taken from the view again because the old reference
    // belongs to the run before.
    h.restart();
    EXPECT_TRUE(h.view().startGame->enabledContinueGame());
}

TEST(StartPage, BackClosesTheConfirmationAsItsCloseButtonDoesAndThePageStays) {
    GameHarness h;
    backOnTheStartPageWithASave(h);
    auto& start = *h.view().startGame;
    ScreenEvents events(h.stage());
    h.tap(part(start, "playButton"));
    ASSERT_NE(confirmation(h), nullptr);

    // The first press is taken by the pop-up. Had it reached the page as well, or had OK run, the
    // recorder would hold an event.
    h.pressBack();
    EXPECT_EQ(confirmation(h), nullptr);
    EXPECT_EQ(h.stage().popUpManager().count(), 0u);
    EXPECT_TRUE(events.types.empty());
    EXPECT_EQ(h.state(), MobileGame::STATE_START_GAME);
    EXPECT_TRUE(GameHarness::showing(start));
    // The page takes taps again, and the next BACK is the start page's own: nothing.
    h.pressBack();
    EXPECT_EQ(h.state(), MobileGame::STATE_START_GAME);
    EXPECT_EQ(h.exitRequests, 0);
    h.tap(part(start, "playButton"));
    ASSERT_NE(confirmation(h), nullptr);
    EXPECT_TRUE(events.types.empty());
}

TEST(StartPage, ConfirmationKeepsTenPixelsFromEachSideOfANarrowScreen) {
    // A bare stage without the game, since the harness's screen of 480 is too wide to show the
    // limit. 300 - 20 leaves 280 for the pop-up, and centring puts it at (300 - 280) / 2 = 10.
    platform::ui::Stage stage(300, 500);
    auto owner = std::make_shared<platform::ui::Group>();
    owner->setSize(300, 500);
    stage.content().addChild(owner);
    auto confirm = std::make_shared<vellodrim::ConfirmCleareSaveData>();
    confirm->open(stage.popUpManager(), *owner);
    EXPECT_FLOAT_EQ(confirm->width(), 280.0f);
    EXPECT_FLOAT_EQ(confirm->x(), 10.0f);
    bool ran = false;
    confirm->confirmYes = [&ran] { ran = true; };
    // The handler is called directly in place of a tap. It must close the pop-up without running
    // confirmYes.
    confirm->closeButton_clickHandler();
    EXPECT_FALSE(ran);
    // Closing also empties the callback, so whatever it captured, here a reference to a local
    // variable, is not kept by a closed pop-up.
    EXPECT_FALSE(confirm->confirmYes);
    EXPECT_EQ(stage.popUpManager().count(), 0u);
}

// A save the game cannot use, damaged on the disk or holding an impossible hero, is kept aside
// byte for byte; the game opens as on a first start and its next save goes beside it.
TEST(StartPage, AnUnusableSaveIsKeptAsideAndTheGameStartsClean) {
    namespace fs = std::filesystem;
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas in the table capture nothing. A
        // case that needs outside data would have to change this type.
        std::string (*spoil)(const std::string& good);
    };
    const Case cases[] = {
        {"a file cut short",
         [](const std::string& good) { return good.substr(0, good.size() / 2); }},
        {"a hero that is not a record",
         [](const std::string& good) {
             // The text stays valid JSON here, unlike in the first case. The load must therefore
             // notice the wrong content and not just a failure to parse.
             auto doc = nlohmann::json::parse(good);
             // The hero sits somewhere inside the store's document; spoil it wherever it is.
             std::function<void(nlohmann::json&)> spoil = [&](nlohmann::json& node) {
                 // Ends the recursion at plain values and at arrays, which are not searched. The
                 // function is a std::function taken by reference because a lambda cannot call
                 // itself by name.
                 if (!node.is_object())
                     return;
                 for (auto& [key, value] : node.items()) {
                     if (key == "gameSharedObject")
                         value = "nobody";
                     else
                         spoil(value);
                 }
             };
             spoil(doc);
             return doc.dump();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameHarness h;
        createFirstHero(h);
        fs::path saveFile;
        // The name of the save is not assumed: it is the .json file that is neither the settings
        // nor a copy marked .previous. A further .json file written to this folder would have to
        // be ruled out here too.
        for (const auto& entry : fs::directory_iterator(h.dataFolder())) {
            const auto name = entry.path().filename().string();
            if (entry.path().extension() == ".json" &&
                name.find(".previous") == std::string::npos && name != "settings.json") {
                saveFile = entry.path();
            }
        }
        ASSERT_FALSE(saveFile.empty()) << "no save written after the first hero";
        const std::string good = fakes::readFile(saveFile);
        const std::string spoiled = c.spoil(good);
        // Guards the test itself: if the spoiling changed nothing, for example because the key was
        // not found, the game would load a good save and the checks below would mean nothing.
        ASSERT_NE(spoiled, good);
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the restart reads the file. Binary mode keeps the bytes exactly as in the string,
        // which the later comparison relies on.
        std::ofstream(saveFile, std::ios::binary | std::ios::trunc) << spoiled;

        h.restart();
        EXPECT_EQ(h.state(), MobileGame::STATE_START_GAME);
        EXPECT_FALSE(h.model().haveSave());
        EXPECT_FALSE(h.view().startGame->enabledContinueGame());
        // Searches by content, so the test does not depend on the name given to the kept file. The
        // save's own path is left out, because a spoiled file that merely stayed in place is not
        // one kept aside.
        auto keptAside = [&] {
            for (const auto& entry : fs::directory_iterator(h.dataFolder())) {
                if (entry.path() != saveFile && fakes::readFile(entry.path()) == spoiled) {
                    return true;
                }
            }
            return false;
        };
        EXPECT_TRUE(keptAside());

        // The second hero writes a new save. The spoiled bytes must survive that write too, and
        // the restart after it shows that the new save can be read.
        createFirstHero(h);
        EXPECT_TRUE(h.model().haveSave());
        EXPECT_TRUE(keptAside());
        h.restart();
        EXPECT_TRUE(h.view().startGame->enabledContinueGame());
    }
}

TEST(StartPage, ContinueLoadsThenOpensTheMapWithTheSavedHero) {
    GameHarness h;
    createFirstHero(h);
    const int id = h.model().currentGame()->personage()->idPersonage();
    h.restart();
    // Recording begins after the restart, so the events of creating the hero are not in the list
    // and it can be compared as a whole.
    ScreenEvents events(h.stage());
    // A restart finds the save but does not load it. The game exists only after continue, which is
    // why LOAD_PROGRESS has to come before GO_TO_LEVEL_MAP in the list below.
    EXPECT_EQ(h.model().currentGame(), nullptr);
    h.tap(part(*h.view().startGame, "continueButton"));
    EXPECT_EQ(events.types, (std::vector<std::string>{MainManagerEvent::LOAD_PROGRESS,
                                                      MainManagerEvent::GO_TO_LEVEL_MAP}));
    EXPECT_EQ(h.state(), MobileGame::STATE_LEVEL_MAP);
    ASSERT_NE(h.model().currentGame(), nullptr);
    EXPECT_EQ(h.model().currentGame()->personage()->idPersonage(), id);
}

TEST(StartPage, LinksExitAndShareFollowTheApplicationBeingComplete) {
    struct Case {
        bool complete;
        const char* moreGames;
        int exits;
        std::size_t shares;
    };
    // A complete application sends "more games" to the market and lets exit and share work once
    // each. An incomplete one sends NAVIGATE_TO_RPG, and its exit and share taps do nothing. Both
    // promotional buttons lead to the market in either case.
    for (const Case c : {Case{true, NavigateToURL::NAVIGATE_TO_ANDROID_MARKET, 1, 1},
                         Case{false, NavigateToURL::NAVIGATE_TO_RPG, 0, 0}}) {
        GameHarness h({.complete = c.complete});
        ScreenEvents events(h.stage());
        auto& start = *h.view().startGame;
        h.tap(part(start, "moreGamesButton"));
        h.tap(part(start, "promoButton1"));
        h.tap(part(start, "promoButton2"));
        EXPECT_EQ(events.types,
                  (std::vector<std::string>{c.moreGames, NavigateToURL::NAVIGATE_TO_ANDROID_MARKET,
                                            NavigateToURL::NAVIGATE_TO_ANDROID_MARKET}));
        h.tap(part(start, "exitButton"));
        EXPECT_EQ(h.exitRequests, c.exits);
        h.tap(part(start, "shareButton"));
        EXPECT_EQ(h.sharing->shares.size(), c.shares);
    }
}

TEST(SoundSwitches, FollowTheSettingsBothWaysOnBothScreens) {
    GameHarness h;
    auto& sound = *h.model().gameSound();
    // The casts give both screens one type, which the braced list needs. Both screens exist from
    // the start, so the hidden one can be read without opening it.
    for (platform::ui::Component* screen :
         {static_cast<platform::ui::Component*>(h.view().startGame.get()),
          static_cast<platform::ui::Component*>(h.view().createPersonage.get())}) {
        auto& soundToggle = part<platform::ui::ToggleButton>(*screen, "soundToggle");
        auto& musicToggle = part<platform::ui::ToggleButton>(*screen, "musicToggle");
        EXPECT_TRUE(soundToggle.selected());
        EXPECT_TRUE(musicToggle.selected());
    }
    auto& startSound = part<platform::ui::ToggleButton>(*h.view().startGame, "soundToggle");
    auto& startMusic = part<platform::ui::ToggleButton>(*h.view().startGame, "musicToggle");
    auto& createMusic = part<platform::ui::ToggleButton>(*h.view().createPersonage, "musicToggle");

    h.tap(startSound);
    EXPECT_FALSE(sound.enableSoundEffect());
    h.tap(startMusic);
    EXPECT_FALSE(sound.enableMusic());
    // The write reached the sound manager: the menu music plays on, silent.
    auto music = h.audio->lastChannelOf("music/menu");
    ASSERT_NE(music, nullptr);
    // Switched off means volume 0 on a channel that still exists, not a stopped one. This is how
    // the music can come back when the setting returns.
    EXPECT_EQ(music->volume, 0.0);
    EXPECT_FALSE(createMusic.selected());  // the other screen follows the settings

    sound.enableMusic = true;  // written elsewhere: both switches show it
    EXPECT_TRUE(startMusic.selected());
    EXPECT_TRUE(createMusic.selected());

    // A tap only reaches a screen that is showing, so the creation page is opened before its own
    // switch is used. The change must then travel the other way, to the hidden start page.
    h.tap(part(*h.view().startGame, "playButton"));
    h.tap(createMusic);
    EXPECT_FALSE(sound.enableMusic());
    EXPECT_FALSE(startMusic.selected());
}

TEST(StartPage, AFlagChangesTheLanguageAtOnceAndTheSelectedFlagSendsNothing) {
    GameHarness h;
    auto& start = *h.view().startGame;
    auto& continueButton = part<platform::ui::Button>(start, "continueButton");
    EXPECT_EQ(continueButton.label(), "Continue");
    auto& english = part<vellodrim::LocaleItemRenderer>(start, "locale_en_US");
    auto& russian = part<vellodrim::LocaleItemRenderer>(start, "locale_ru_RU");
    EXPECT_EQ(english.currentState(), "selected");
    EXPECT_FLOAT_EQ(english.flag().alpha(), 1.0f);
    EXPECT_EQ(russian.currentState(), "normal");
    EXPECT_FLOAT_EQ(russian.flag().alpha(), 0.7f);

    // The connection is held in a variable to the end of the test so that the counter goes on
    // hearing changes of the locale chain.
    int chainChanges = 0;
    auto c = platform::ui::ResourceManager::current().onChange([&] { ++chainChanges; });
    // English is already selected, so this tap must not reach the resource manager at all. Setting
    // the same language again would reload the texts and count as a change.
    h.tap(english);
    EXPECT_EQ(chainChanges, 0);

    h.tap(russian);
    EXPECT_EQ(chainChanges, 1);
    EXPECT_EQ(h.view().localeCode(), "ru_RU");
    EXPECT_EQ(continueButton.label(), "Продолжить");
    EXPECT_EQ(russian.currentState(), "selected");
    EXPECT_FLOAT_EQ(english.flag().alpha(), 0.7f);
}

TEST(PersonageCreation, OneTapSendsTheLibraryTemplateOnceAndEveryVisitStartsClear) {
    GameHarness h;
    ScreenEvents events(h.stage());
    auto& creation = *h.view().createPersonage;
    auto& list = creation.selectPersonageList();
    const auto templates = h.model().mainLibrary()->personageForCreateChoseType();
    // One cell for each template and no selection, both before the page is ever opened.
    ASSERT_EQ(list.numRenderers(), templates->length());
    EXPECT_EQ(list.selectedIndex(), -1);

    h.tap(part(*h.view().startGame, "playButton"));
    auto& cell = templateCell(h, 1);
    EXPECT_EQ(cell.height(), 181.0f);
    EXPECT_EQ(cell.width(), list.width() - 28);
    // Choosing is a single tap, with no OK button: it sends the event and the game goes on to the
    // level map.
    h.tap(cell);
    ASSERT_EQ(events.count(CreatePersonageEvent::CREATE_PERSONAGE), 1u);
    EXPECT_EQ(events.personages[0], templates->getItemAt(1));  // the template itself
    EXPECT_EQ(h.state(), MobileGame::STATE_LEVEL_MAP);
    // The hero is a copy: changing it leaves the template as it was.
    const int templateDamage = templates->getItemAt(1)->damage();
    // The damage is raised by 50 on the hero in play. If hero and template were one object, the
    // next new game would start with the stronger values.
    h.model().currentGame()->personage()->damage = templateDamage + 50;
    EXPECT_EQ(templates->getItemAt(1)->damage(), templateDamage);

    // Second new game in the run: nothing selected, and the same template is one tap again.
    h.pressBack();
    // A save exists by now, so play opens the confirmation, and its OK button leads to the
    // creation page.
    h.tap(part(*h.view().startGame, "playButton"));
    h.tap(part(*confirmation(h), "confirmOkButton"));
    ASSERT_EQ(h.state(), MobileGame::STATE_CREATE_PERSONAGE);
    EXPECT_EQ(list.selectedIndex(), -1);
    // The index alone is not enough: a cell could still be drawn as selected, and a tap on an
    // already selected cell would not count as a new choice.
    for (std::size_t i = 0; i < list.numRenderers(); ++i) {
        EXPECT_FALSE(list.rendererAt(i).selected());
    }
    EXPECT_EQ(events.count(CreatePersonageEvent::CREATE_PERSONAGE), 1u);  // clearing sent nothing
    h.tap(templateCell(h, 1));
    EXPECT_EQ(events.count(CreatePersonageEvent::CREATE_PERSONAGE), 2u);
    EXPECT_EQ(h.state(), MobileGame::STATE_LEVEL_MAP);
}

TEST(PersonageCreation, CellsShowTheLocalisedTemplateAndItsStates) {
    GameHarness h;
    h.tap(part(*h.view().startGame, "playButton"));
    const auto templates = h.model().mainLibrary()->personageForCreateChoseType();
    auto& cell = templateCell(h, 0);
    const auto& hero = *templates->getItemAt(0);
    auto& texts = platform::ui::ResourceManager::current();
    // The template holds resource keys and not finished texts. The cell must show what the
    // resource manager finds for them in the current language.
    EXPECT_EQ(cell.nameLabel().text(), texts.getString(*hero.battleTypeName()));
    EXPECT_EQ(cell.descriptionLabel().text(), texts.getString(*hero.battleTypeDescription()));
    EXPECT_NE(cell.nameLabel().text(), *hero.battleTypeName());  // found in the bundle
    EXPECT_EQ(cell.portrait().source(), hero.unitImage()->assetId());

    // A copy taken before the pointer arrives, so the later states can be compared with it after
    // the cell's own gradient has changed.
    const auto normal = cell.gradient();
    ASSERT_EQ(normal.size(), 4u);
    h.stage().touchMove(0, 240, 150);  // the pointer over the first cell
    ASSERT_EQ(cell.currentState(), "hovered");
    // Hovering changes only the opacity and leaves each colour as it was. Alpha is stored in 8
    // bits, so 0.95 becomes 242 / 255 = 0.949, and the tolerance of 0.003 covers that rounding.
    const float hoveredAlphas[4] = {0.9375f, 0.95f, 0.9375f, 0.95f};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(cell.gradient()[i].color.a / 255.0f, hoveredAlphas[i], 0.003f);
        EXPECT_EQ(cell.gradient()[i].color.rgbValue(), normal[i].color.rgbValue());
    }
    h.view().createPersonage->selectPersonageList().selectedIndex = 0;
    ASSERT_EQ(cell.currentState(), "selected");
    // Selection recolours only the last two of the four stops. The first two equal the normal ones
    // completely, so the hover opacity must be gone from them.
    EXPECT_EQ(cell.gradient()[0], normal[0]);
    EXPECT_EQ(cell.gradient()[1], normal[1]);
    EXPECT_EQ(cell.gradient()[2].color.rgbValue(), 0xCCCCFFu);
    EXPECT_EQ(cell.gradient()[3].color.rgbValue(), 0xCCCCFFu);

    // Russian texts at once.
    h.view().startGame->setSelectedLocaleIndex(1);
    // The flags are on the start page, which is hidden now, so the index is set and the handler
    // called by hand. Index 1 is ru_RU, as the check of the locale chain below shows.
    h.view().changeLangListHandler();
    EXPECT_EQ(cell.nameLabel().text(), texts.getString(*hero.battleTypeName()));
    EXPECT_EQ(texts.localeChain(), std::vector<std::string>{"ru_RU"});
}

TEST(PersonageCreation, BackAndTheBackKeyReturnToTheStartPageLeavingTheSave) {
    GameHarness h;
    createFirstHero(h);
    // The first pass leaves by the button on the page, the second by the back key. Both must send
    // the same single event.
    for (int way = 0; way < 2; ++way) {
        h.pressBack();
        h.tap(part(*h.view().startGame, "playButton"));
        h.tap(part(*confirmation(h), "confirmOkButton"));
        ASSERT_EQ(h.state(), MobileGame::STATE_CREATE_PERSONAGE);
        // Made anew in each pass and only once the creation page is open, so the list holds
        // nothing but the way back.
        ScreenEvents events(h.stage());
        if (way == 0) {
            h.tap(part(*h.view().createPersonage, "backButton"));
        } else {
            h.pressBack();
        }
        EXPECT_EQ(events.types, std::vector<std::string>{MainManagerEvent::OPEN_START_PAGE});
        EXPECT_EQ(h.state(), MobileGame::STATE_START_GAME);
        EXPECT_TRUE(h.model().haveSave());
        // Shows that the save can still be loaded, and puts the game back on the level map, where
        // the next pass begins with its back key.
        h.tap(part(*h.view().startGame, "continueButton"));
        ASSERT_EQ(h.state(), MobileGame::STATE_LEVEL_MAP);
    }
}

TEST(MenuScreenPictures, StartPageConfirmationAndPersonageCreationInBothLanguages) {
    // Each language has its own harness and its own ending in the picture names, so neither run
    // sees the other's save or overwrites its pictures.
    for (const std::string language : {"en", "ru"}) {
        GameHarness h({.languageCode = language});
        h.advanceFrames(2);
        h.renderPng("start-page-" + language);
        testsupport::expectTextsInLanguage(h, *h.view().startGame, language);
        h.tap(part(*h.view().startGame, "playButton"));
        h.advanceFrames(2);
        h.renderPng("create-personage-" + language);
        testsupport::expectTextsInLanguage(h, *h.view().createPersonage, language);
        // A hero is made only to have a save: without one, play would open the creation page again
        // and there would be no confirmation to draw.
        h.tap(templateCell(h, 2));
        h.pressBack();
        h.tap(part(*h.view().startGame, "playButton"));
        h.advanceFrames(2);
        h.renderPng("confirm-clear-save-" + language);
        testsupport::expectTextsInLanguage(h, *h.view().startGame, language);
    }
}
