/*
 * Brings about three troubles a save can meet, a damaged file, a file that cannot be written and
 * no data folder at all, and checks the notice the player gets. The first two tests alter the data
 * folder on disk and then make the game read or write it, by a restart or a posted save event; the
 * third starts the game without a folder. Messages are compared with the string looked up in the
 * current language, so the wording itself is not repeated here, apart from one Russian word.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "events/MainManagerEvent.h"
#include "model/ADConst.h"
#include "model/entity/SaveSharedData.h"
#include "platform/ui/Label.h"
#include "platform/ui/ResourceManager.h"
#include "support/Files.h"
#include "support/GameFlows.h"
#include "support/GameHarness.h"
#include "support/TextFit.h"

using testsupport::GameFlows;
using testsupport::GameHarness;
using testsupport::HarnessOptions;
using vellodrim::MainManagerEvent;
using vellodrim::MobileGame;
using vellodrim::SaveSharedData;
namespace fs = std::filesystem;

namespace {

fs::path saveFile(const GameHarness& h) {
    return h.dataFolder() / (vellodrim::ADConst::UNIQUE_ID + ".json");
}

// Gives an empty string when there is no such label, so a missing notice fails a comparison
// instead of crashing the test.
std::string message(GameHarness& h) {
    auto* label = h.find<platform::ui::Label>("saveNoticeMessage");
    return label ? label->text() : "";
}

// Answers in whatever language is current, so it has to be called after the restart that changes
// the language.
std::string text(const std::string& key) {
    return platform::ui::ResourceManager::current().getString(key);
}

}  // namespace

// A save that cannot be read is replaced by the one before it, and the player is told once,
// over the start page, in their language; OK and BACK both close the notice and nothing else.
TEST(SaveNotice, ARestoredSaveIsToldOverTheStartPage) {
    GameHarness h;
    GameFlows::newGame(h);
    // The good save is copied before the main file is spoiled; the other way round, the earlier
    // save would hold the broken text too.
    fs::copy_file(saveFile(h), h.dataFolder() / (vellodrim::ADConst::UNIQUE_ID + ".previous.json"));
    // The JSON breaks off inside a key, so it cannot be parsed. The stream is a temporary that
    // closes at the end of the statement, which puts the text on disk before the restart reads it.
    std::ofstream(saveFile(h), std::ios::trunc) << R"({"saveObject": {"gameShared)";

    h.restart();
    EXPECT_EQ(h.state(), MobileGame::STATE_START_GAME);
    ASSERT_TRUE(h.game().saveNotice().shown());
    EXPECT_EQ(message(h), text("saveNotice.backupRestored"));
    testsupport::expectTextsFit(h, h.game().saveNotice(), "restored notice, English");
    h.renderPng("save-notice-restored-en");
    h.tap("saveNoticeOkButton");
    EXPECT_FALSE(h.game().saveNotice().shown());
    EXPECT_EQ(h.model().saveNotice(), "");
    EXPECT_TRUE(h.view().startGame->enabledContinueGame());

    // Dismissing the notice counts for one run only: the next start tells it again, this time in
    // Russian.
    h.restart({.languageCode = "ru"});
    ASSERT_TRUE(h.game().saveNotice().shown());
    EXPECT_EQ(message(h), text("saveNotice.backupRestored"));
    // Both sides of the comparison above come from the same lookup and would agree on English too,
    // so a Russian word is looked for as well.
    EXPECT_NE(message(h).find("восстановила"), std::string::npos);
    testsupport::expectTextsFit(h, h.game().saveNotice(), "restored notice, Russian");
    h.renderPng("save-notice-restored-ru");
    h.pressBack();
    EXPECT_FALSE(h.game().saveNotice().shown());
    EXPECT_EQ(h.state(), MobileGame::STATE_START_GAME);
}

// A save that cannot be written is said on the screen where it happened; the game goes on, and
// the next failure is said again once the first notice is read.
TEST(SaveNotice, AFailedSaveIsToldOverTheScreenItHappenedOn) {
    GameHarness h;
    GameFlows::newGame(h);
    // A folder with something in it takes the name of the temporary save file. It can be neither
    // opened for writing nor removed by a plain delete, so the save fails without any change of
    // permissions.
    fs::create_directories(h.dataFolder() / (vellodrim::ADConst::UNIQUE_ID + ".json.tmp") / "x");
    GameFlows::post(MainManagerEvent::SAVE_PROGRESS);
    ASSERT_TRUE(h.game().saveNotice().shown());
    EXPECT_EQ(message(h), text("saveNotice.saveFailed"));
    EXPECT_EQ(h.state(), MobileGame::STATE_LEVEL_MAP);
    h.renderPng("save-notice-failed-en");
    GameFlows::post(MainManagerEvent::SAVE_PROGRESS);
    EXPECT_EQ(h.game().popUps().count(), 1u) << "a second failure stacks no second card";
    h.tap("saveNoticeOkButton");
    EXPECT_FALSE(h.game().saveNotice().shown());
    // The blocking folder is still there, so this save fails as well, and with the first notice
    // read a new one comes up.
    GameFlows::post(MainManagerEvent::SAVE_PROGRESS);
    EXPECT_TRUE(h.game().saveNotice().shown());
}

TEST(SaveNotice, WithoutADataFolderThePlayerIsToldAtTheStartAndNothingIsWritten) {
    GameHarness h({.noDataFolder = true});
    ASSERT_TRUE(h.game().saveNotice().shown());
    EXPECT_EQ(message(h), text("saveNotice.noDataFolder"));
    testsupport::expectTextsFit(h, h.game().saveNotice(), "no-folder notice, English");
    h.renderPng("save-notice-no-folder-en");
    h.tap("saveNoticeOkButton");
    GameFlows::newGame(h);
    GameFlows::playLevel(h, 1, true, 3, 100, 20);
    // A new game and a won level pass without a second notice: the missing folder is told at the
    // start, not at each save.
    EXPECT_FALSE(h.game().saveNotice().shown());
    EXPECT_TRUE(fs::is_empty(h.dataFolder()));

    h.restart({.languageCode = "ru", .noDataFolder = true});
    ASSERT_TRUE(h.game().saveNotice().shown());
    testsupport::expectTextsFit(h, h.game().saveNotice(), "no-folder notice, Russian");
    h.renderPng("save-notice-no-folder-ru");
}
