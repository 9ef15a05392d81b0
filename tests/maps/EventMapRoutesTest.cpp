/*
 * Each event type is posted to a prepared application and its effect is looked for in the model,
 * the saved record, the recorded audio channels and the opened links. The longest test is one
 * continuous session: a later step leans on the hero, level, pause or sound that earlier steps
 * left behind, so its posts cannot be reordered freely. The other tests check that managers are
 * made on demand and then reused, that start-up runs once, that events with no route change
 * nothing, and that an event bubbling from a display node is handled a single time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BuildSettings.h"
#include "business/AdvertisingManager.h"
#include "business/MainManager.h"
#include "business/SoundManager.h"
#include "events/CreatePersonageEvent.h"
#include "events/MainManagerEvent.h"
#include "events/NavigateToURL.h"
#include "events/PauseEvent.h"
#include "events/SoundEvent.h"
#include "model/entity/GameSound.h"
#include "model/entity/MainLibrary.h"
#include "model/entity/SaveSharedData.h"
#include "support/ShellFixture.h"

namespace {

using platform::eventmap::InstanceCache;
using vellodrim::MainManagerEvent;
using vellodrim::NavigateToURL;
using vellodrim::PauseEvent;
using vellodrim::SoundEvent;

class EventMapRoutesTest : public shelltest::ShellFixture {
  protected:
    // Only prepares the application. Start-up itself is left to the tests, which post
    // APPLICATION_START when they need it, so a test can also look at the state before it.
    void SetUp() override { prepareApplication(); }
    vellodrim::GameSound& sound() { return *model().gameSound(); }
    // Reads the store's own data rather than the live game, so a match proves that a save took
    // place. The json at() calls throw when a key is absent, so call this only after something has
    // been saved.
    const nlohmann::json& storedGame() const {
        return model().saveSharedData()->store()->data().at("saveObject").at("gameSharedObject");
    }
};

// One event of each type of the table, in the table's order, each shown to reach its operation.
TEST_F(EventMapRoutesTest, EveryEventTypeReachesItsOperation) {
    post(platform::Event(vellodrim::MainEventMap::APPLICATION_START));  // initApplication
    EXPECT_EQ(state(), "startGame");
    EXPECT_NE(model().mainLibrary(), nullptr);

    post(MainManagerEvent::START_NEW_GAME);  // startNewGame
    EXPECT_EQ(state(), "createPersonage");

    post(MainManagerEvent::OPEN_START_PAGE);  // openStartPage
    EXPECT_EQ(state(), "startGame");

    // The start-up above has to come first, since it is what makes the library this template is
    // taken from.
    auto templ = model().mainLibrary()->personageForCreateChoseType()->getItemAt(0);
    post(vellodrim::CreatePersonageEvent(vellodrim::CreatePersonageEvent::CREATE_PERSONAGE,
                                         templ));  // createPersonage with the event
    ASSERT_NE(model().currentGame(), nullptr);
    EXPECT_EQ(hero().idPersonage(), templ->idPersonage());
    EXPECT_TRUE(model().haveSave());

    // Going back to the start page first means the levelMap state checked next can only come from
    // GO_TO_LEVEL_MAP, whatever page creating the hero led to.
    post(MainManagerEvent::OPEN_START_PAGE);
    post(MainManagerEvent::GO_TO_LEVEL_MAP);  // goToLevelMap
    EXPECT_EQ(state(), "levelMap");
    EXPECT_EQ(entry(1)->status(), "status_level_open");

    // The level travels in the event, so currentLevel being 4 shows that the operation received
    // the event itself and not just a call.
    post(MainManagerEvent::GO_TO_PLAY_LEVEL, 4);  // goToPlayLevel with the event
    EXPECT_EQ(game().currentLevel(), 4);
    EXPECT_EQ(state(), "levelPlay");
    EXPECT_TRUE(audio->lastChannelOf(SoundEvent::LEVEL_MUSIC)->playing());

    // The outcome is written by hand in place of a played level. The finish operation files it
    // under the current level, so the score of 40 is expected in entry 4.
    game().playerWin = true;
    game().playScore = 40;
    game().playStar = 2;
    post(MainManagerEvent::GO_TO_FINISH_LEVEL);  // goToFinishLevel
    EXPECT_EQ(state(), "finishLevel");
    EXPECT_EQ(entry(4)->score(), 40);

    post(MainManagerEvent::OPEN_CHARACTER_PAGE);  // openCharacterPage
    EXPECT_EQ(state(), "character");

    // Raising the points by 5 makes the live hero differ from any record saved before, so the
    // stored value can match only if this event saved again.
    hero().freePoints = hero().freePoints() + 5;
    post(MainManagerEvent::SAVE_PROGRESS);  // saveGame
    EXPECT_EQ(storedGame().at("personage").at("freePoints"), hero().freePoints());

    // The old game is kept for two comparisons: loading has to put another object in its place,
    // yet with an equal hero, because the progress was saved just above and not changed since.
    auto before = model().currentGame();
    post(MainManagerEvent::LOAD_PROGRESS);  // loadGame
    EXPECT_NE(model().currentGame(), before);
    EXPECT_EQ(game().toRecord().at("personage"), before->toRecord().at("personage"));

    post(PauseEvent(PauseEvent::SET_GAME_PAUSE, true));  // setGamePause with the event
    EXPECT_TRUE(model().isPause());

    post(SoundEvent(SoundEvent::PLAY_MUSIC, SoundEvent::LEVEL_MUSIC));  // musicStart
    auto music = audio->lastChannelOf(SoundEvent::LEVEL_MUSIC);
    EXPECT_TRUE(music->playing());
    EXPECT_EQ(sound().musicChanel, music);

    post(SoundEvent(SoundEvent::PLAY_SOUND_EFFECT, SoundEvent::COMBO_SOUND_EFFECT));
    auto effect = audio->lastChannelOf(SoundEvent::COMBO_SOUND_EFFECT);  // soundEffectStart
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->loops, 1);

    // The volume is moved off its expected value by hand. Without this the check for 1.0 could
    // pass even if the event did nothing. The sound effect below is treated the same way.
    music->volume = 0.5;
    post(SoundEvent(SoundEvent::CHANGE_VOLUME_MUSIC));  // setMusicVolume
    EXPECT_EQ(music->volume, 1.0);

    effect->volume = 0.5;
    post(SoundEvent(SoundEvent::CHANGE_VOLUME_SOUND_EFFECT));  // setSoundEffectVolume
    EXPECT_EQ(effect->volume, 1.0);

    post(NavigateToURL(NavigateToURL::NAVIGATE_TO_ANDROID_MARKET));  // navigateToAndroidMarket
    post(NavigateToURL(NavigateToURL::NAVIGATE_TO_QUILLFEN));        // navigateToQuillfen
    post(NavigateToURL(NavigateToURL::NAVIGATE_TO_RPG));             // navigateToRPG
    // Stops the test unless there are exactly three links, because the lines below index into the
    // list.
    ASSERT_EQ(browser->opened.size(), 3u);
    // Searching backwards from position 0 finds the text only at the very start, so this is a
    // prefix check: the opened link may carry more after the setting.
    EXPECT_EQ(browser->opened[0].rfind(build_settings::ANDROID_GAMES_URL, 0), 0u);
    EXPECT_EQ(browser->opened[1], build_settings::HOME_URL);
    EXPECT_EQ(browser->opened[2], build_settings::RPG_GAMES_URL);

    // Enters a level again and lifts the pause set further up, so that the deactivation has a real
    // change from false to true for the watcher to see. The channel is looked up anew because
    // starting the level may have opened another one.
    post(MainManagerEvent::GO_TO_PLAY_LEVEL, 0);
    post(PauseEvent(PauseEvent::SET_GAME_PAUSE, false));
    music = audio->lastChannelOf(SoundEvent::LEVEL_MUSIC);
    // Starts as true so that the check below also fails when the watcher never runs. The watcher
    // notes whether the music was already hidden at the moment the pause became true, which turns
    // the order of the two operations into a value.
    bool hiddenWhenPaused = true;
    auto pauseWatch = model().isPause.onChange(
        [&](bool, bool now) { hiddenWhenPaused = now && sound().isHideMusic; });
    // navigatorStateSaving, then hideMusic
    post(MainManagerEvent::DEACTIVATE_MOBILE_APPLICATION);
    EXPECT_TRUE(model().isPause());
    EXPECT_FALSE(hiddenWhenPaused);  // the pause came first
    EXPECT_TRUE(sound().isHideMusic);
    EXPECT_EQ(music->volume, 0.0);

    // navigatorStateLoading (nothing), then showMusic
    post(MainManagerEvent::ACTIVATE_MOBILE_APPLICATION);
    EXPECT_FALSE(sound().isHideMusic);
    EXPECT_EQ(music->volume, 1.0);
    // Coming back brings the music back but leaves the game paused; resuming takes a pause event
    // of its own.
    EXPECT_TRUE(model().isPause());
}

// Looking a manager up does not create it, so the null results hold until an event is routed. The
// managers are later compared by pointer, which tells reuse from a new instance with equal
// contents.
TEST_F(EventMapRoutesTest, TheFirstRoutedEventMakesAManagerWithItsModelAndLaterOnesReuseIt) {
    auto& cache = InstanceCache::shared();
    EXPECT_EQ(cache.find<vellodrim::MainManager>(), nullptr);
    EXPECT_EQ(cache.find<vellodrim::SoundManager>(), nullptr);
    EXPECT_EQ(cache.find<vellodrim::AdvertisingManager>(), nullptr);

    post(platform::Event(vellodrim::MainEventMap::APPLICATION_START));
    auto manager = cache.find<vellodrim::MainManager>();
    auto sounds = cache.find<vellodrim::SoundManager>();
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(sounds, nullptr);
    EXPECT_EQ(manager->mainModel, cache.find<vellodrim::MainModel>());
    EXPECT_EQ(sounds->gameSound(), model().gameSound());
    EXPECT_EQ(sounds->audio, audio);

    post(NavigateToURL(NavigateToURL::NAVIGATE_TO_QUILLFEN));
    auto links = cache.find<vellodrim::AdvertisingManager>();
    ASSERT_NE(links, nullptr);
    EXPECT_EQ(links->mainModel, cache.find<vellodrim::MainModel>());
    EXPECT_EQ(links->urlOpener, browser);

    post(MainManagerEvent::START_NEW_GAME);
    post(SoundEvent(SoundEvent::PLAY_MUSIC, SoundEvent::LEVEL_MUSIC));
    EXPECT_EQ(cache.find<vellodrim::MainManager>(), manager);
    EXPECT_EQ(cache.find<vellodrim::SoundManager>(), sounds);
}

TEST_F(EventMapRoutesTest, TheStartEventRunsTheStartUpOnlyOnce) {
    post(platform::Event(vellodrim::MainEventMap::APPLICATION_START));
    // Moves the state away from startGame. A second start-up would put it back, and would also add
    // to the single audio request made by the first.
    post(MainManagerEvent::START_NEW_GAME);
    post(platform::Event(vellodrim::MainEventMap::APPLICATION_START));
    EXPECT_EQ(state(), "createPersonage");
    EXPECT_EQ(audio->requests.size(), 1u);
}

TEST_F(EventMapRoutesTest, AnEventWithoutARouteGoesByWithoutEffect) {
    post(platform::Event(vellodrim::MainEventMap::APPLICATION_START));
    post(platform::Event("levelPlayingBurnLine", true));
    post(platform::Event("levelPlayingCancelMovie", true));
    EXPECT_EQ(stateLog, (std::vector<std::string>{"startGame"}));
    EXPECT_EQ(audio->requests.size(), 1u);
}

// A display node whose events bubble to its parent.
class Node : public platform::EventDispatcher {
  public:
    // The parent is a plain pointer that the node does not own, so it has to outlive the child.
    // The test below declares the layer before the button, which destroys them in the right order.
    explicit Node(platform::EventDispatcher* parent = nullptr) : parent_(parent) {}

  protected:
    platform::EventDispatcher* bubbleParent() const override { return parent_; }

  private:
    platform::EventDispatcher* parent_;
};

TEST_F(EventMapRoutesTest, ThePauseWindowsResumeFromThePopUpLayerRunsSetGamePauseOnce) {
    Node popUpLayer;
    Node resumeButton(&popUpLayer);
    // The map listens on the pop-up layer as well as on the bus, as the application has it.
    map->listenOn(popUpLayer);
    post(platform::Event(vellodrim::MainEventMap::APPLICATION_START));
    newGame();
    post(MainManagerEvent::GO_TO_PLAY_LEVEL, 0);
    post(PauseEvent(PauseEvent::SET_GAME_PAUSE, true));

    // Each run of setGamePause writes false; pausing again after each write makes a second
    // run visible as a second change.
    int resumes = 0;
    // Writing true inside the watcher calls it again with now being true, and that call skips the
    // branch, so the nesting ends there.
    auto repause = model().isPause.onChange([&](bool, bool now) {
        if (!now) {
            ++resumes;
            model().isPause = true;
        }
    });
    PauseEvent resume(PauseEvent::SET_GAME_PAUSE, false);
    resumeButton.dispatchEvent(resume);
    EXPECT_EQ(resumes, 1);
    // The watcher has to go before the second dispatch, or it would pause the game again and the
    // final check would see true.
    repause.disconnect();
    resumeButton.dispatchEvent(resume);
    EXPECT_FALSE(model().isPause());
}

}  // namespace
