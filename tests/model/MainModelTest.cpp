/*
 * Checks MainModel, the shared object through which the game reaches its sound settings, save
 * store, library, current game and level map. The fixture supplies the model and a temporary data
 * folder; the tests then set the model's properties and look at the answers worked out from them.
 * The sound tests listen both on the global event bus and on the sound object itself, as one
 * change of a switch is reported on both.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "events/SoundEvent.h"
#include "model/ADConst.h"
#include "model/MainModel.h"
#include "platform/core/EventBus.h"
#include "support/ModelTestFixture.h"

using namespace vellodrim;

using MainModelTest = testsupport::ModelTestFixture;

// The instance comes from a cache. Before the reset repeated calls return the fixture's model;
// afterwards the next call makes another one, which is then cached in turn. Code that holds the
// old pointer across a reset no longer shares state with new callers.
TEST_F(MainModelTest, IsOneInstanceUntilTheCacheIsReset) {
    EXPECT_EQ(MainModel::instance(), model);
    EXPECT_NE(model->gameSound(), nullptr);
    EXPECT_NE(model->saveSharedData(), nullptr);
    ASSERT_NE(model->experienceTable(), nullptr);
    EXPECT_EQ(model->experienceTable()->levels()->length(), 120u);
    EXPECT_FALSE(model->mobileGame());
    EXPECT_FALSE(model->haveSave());
    EXPECT_FALSE(model->isPause());
    EXPECT_EQ(model->currentGame(), nullptr);

    platform::eventmap::InstanceCache::reset();
    auto fresh = MainModel::instance();
    EXPECT_NE(fresh, model);
    EXPECT_EQ(MainModel::instance(), fresh);
}

// Both listeners write into one list, so the test can compare the order across two separate
// channels: the bus event first, the property change second.
TEST_F(MainModelTest, ASwitchPostsItsVolumeEventBeforeThePropertyChange) {
    auto sound = model->gameSound();
    std::vector<std::string> order;
    auto bus = platform::EventBus::instance().addEventListener(
        SoundEvent::CHANGE_VOLUME_MUSIC, [&](platform::Event& e) {
            // The switch already holds its new value when its event goes out.
            EXPECT_EQ(e.as<SoundEvent>()->soundClass(), "");
            order.push_back(std::string("volume music ") + (sound->enableMusic() ? "on" : "off"));
        });
    auto effects = platform::EventBus::instance().addEventListener(
        SoundEvent::CHANGE_VOLUME_SOUND_EFFECT,
        [&](platform::Event&) { order.push_back("volume effects"); });
    auto change = sound->onPropertyChange(
        [&](const platform::PropertyChangeEvent& e) { order.push_back("change " + e.property()); });

    // Four writes lead to six entries. The repeated true changes nothing and is silent; the other
    // three are real changes and give two entries each. Writing through set() behaves the same as
    // an assignment.
    sound->enableMusic = true;
    sound->enableMusic = true;
    sound->enableSoundEffect.set(true);
    sound->enableMusic = false;
    EXPECT_EQ(order, (std::vector<std::string>{"volume music on", "change enableMusic",
                                               "volume effects", "change enableSoundEffect",
                                               "volume music off", "change enableMusic"}));
}

TEST_F(MainModelTest, ATwoWayBoundToggleAlsoPostsTheVolumeEvent) {
    platform::Observable toggle;
    // The property is tied to the observable declared just before it, which must therefore exist
    // first and outlive it.
    platform::Property<bool> selected{&toggle, "selected", false};
    auto binding = platform::bindTwoWay(model->gameSound()->enableMusic, selected);
    int events = 0;
    auto bus = platform::EventBus::instance().addEventListener(SoundEvent::CHANGE_VOLUME_MUSIC,
                                                               [&](platform::Event&) { ++events; });
    // The write goes to the far side of the binding and must still pass through the sound switch's
    // own logic. One event, not two, shows that the binding does not send the value round again.
    selected = true;
    EXPECT_TRUE(model->gameSound()->enableMusic());
    EXPECT_EQ(events, 1);
}

// Supplies the needed pieces one at a time: a game, a library, then a level number the library
// knows. Until the last is in place the answer is null, so callers must expect null in a new game.
TEST_F(MainModelTest, CurrentLevelDataNeedsAGameALibraryAndAMatchingLevel) {
    EXPECT_EQ(model->currentLevelData(), nullptr);
    auto game = std::make_shared<GameSharedObject>();
    model->currentGame = game;
    EXPECT_EQ(model->currentLevelData(), nullptr) << "no library yet";
    model->mainLibrary = std::make_shared<MainLibrary>();
    EXPECT_EQ(model->currentLevelData(), nullptr) << "level 0: a new game before its first battle";
    // One past the last of the 120 levels, so the lookup finds nothing.
    game->currentLevel = 121;
    EXPECT_EQ(model->currentLevelData(), nullptr);
    game->currentLevel = 57;
    ASSERT_NE(model->currentLevelData(), nullptr);
    EXPECT_EQ(model->currentLevelData()->levelId(), 57);
}

// The entry is found by its level id and not by its position: open level 2 gives the list's second
// element, at index 1. Without a map, or with an id that no entry has, the result is null.
TEST_F(MainModelTest, CurrentOpenLevelMapItemIsNoneBeforeTheMapIsBuilt) {
    auto game = std::make_shared<GameSharedObject>();
    game->currentOpenLevel = 2;
    model->currentGame = game;
    EXPECT_EQ(model->currentOpenLevelMapItem(), nullptr);
    auto list = std::make_shared<std::vector<std::shared_ptr<LevelMapItem>>>();
    for (int id = 1; id <= 3; ++id) {
        list->push_back(std::make_shared<LevelMapItem>());
        list->back()->levelId = id;
    }
    model->levelMapCollection = CollectionHelpers::toCollection(list);
    ASSERT_NE(model->currentOpenLevelMapItem(), nullptr);
    EXPECT_EQ(model->currentOpenLevelMapItem(), (*list)[1]);
    game->currentOpenLevel = 4;
    EXPECT_EQ(model->currentOpenLevelMapItem(), nullptr);
}

TEST_F(MainModelTest, TheModelsSaveStoreLivesInTheGivenDataFolder) {
    auto store = model->saveSharedData();
    EXPECT_FALSE(store->haveSave());
    // The record has to be handed over first; the following call is the one that writes it to
    // disk.
    store->setSaveObject(std::make_shared<SaveObject>(std::make_shared<GameSharedObject>()));
    store->saveSaveObject();
    EXPECT_TRUE(std::filesystem::exists(dataFolder.path() / (ADConst::UNIQUE_ID + ".json")));
}
