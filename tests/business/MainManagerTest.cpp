/*
 * Plays the game through posted events and checks what they leave behind: the screen state, the
 * hero, the level map, the sounds, the tracked events and the save. The fixture starts an
 * application, newGame and playAndFinish move it on, and restartApplication followed by
 * continueGame shows what was really saved. The arguments of playAndFinish are the level (0 for
 * the open one), whether it was won, the stars, the score and the experience.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "business/MainManager.h"
#include "events/CreatePersonageEvent.h"
#include "events/MainManagerEvent.h"
#include "events/PauseEvent.h"
#include "events/SoundEvent.h"
#include "model/ADConst.h"
#include "model/entity/MainLibrary.h"
#include "model/entity/SaveSharedData.h"
#include "support/Files.h"
#include "support/ShellFixture.h"

namespace {

using vellodrim::MainManagerEvent;
using vellodrim::PauseEvent;
using vellodrim::SaveSharedData;
using vellodrim::SoundEvent;
using Track = vellodrim::testsupport::RecordingGateway::Track;

constexpr const char* COMPLETE = "status_level_complete";
constexpr const char* OPEN = "status_level_open";
constexpr const char* LOCK = "status_level_lock";

std::vector<std::string> repeat(const char* status, int count) {
    return std::vector<std::string>(static_cast<std::size_t>(count), status);
}

std::vector<std::string> concat(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class MainManagerTest : public shelltest::ShellFixture {
  protected:
    void SetUp() override { startApplication(); }

    int levelCount() const { return static_cast<int>(model().levelMapCollection()->length()); }
    // Keeps the order in which the events were reported, so a test can compare the whole list of
    // one name and ignore the other events.
    std::vector<Track> tracksNamed(const std::string& name) const {
        std::vector<Track> found;
        for (const auto& t : (*gateway)->tracks) {
            if (t.eventName == name) {
                found.push_back(t);
            }
        }
        return found;
    }
    // Wins the open level a number of times in a row.
    void winOpenLevels(int count) {
        // Each win opens the next level, so 4 wins in a new game complete levels 1 to 4 and open
        // level 5. They bring 1 star, 10 points and no experience, so the hero stays as he was.
        for (int i = 0; i < count; ++i) {
            playAndFinish(0, true, 1, 10, 0);
        }
    }
};

TEST_F(MainManagerTest, StartUpShowsTheStartPageWithSoundOnAndTheMenuMusic) {
    EXPECT_EQ(stateLog, (std::vector<std::string>{"startGame"}));
    EXPECT_NE(model().mainLibrary(), nullptr);
    EXPECT_FALSE(model().haveSave());
    EXPECT_TRUE(model().gameSound()->enableMusic());
    EXPECT_TRUE(model().gameSound()->enableSoundEffect());
    EXPECT_EQ(audio->requests, (std::vector<std::string>{SoundEvent::MENU_MUSIC}));
    EXPECT_EQ(model().currentGame(), nullptr);
}

TEST_F(MainManagerTest, TheStartEventRunsTheStartUpOnce) {
    // The start event comes a second time while the level map is shown: a repeated start-up would
    // bring back the start page and replace the library.
    auto library = model().mainLibrary();
    newGame();
    post(platform::Event(vellodrim::MainEventMap::APPLICATION_START));
    EXPECT_EQ(state(), "levelMap");
    EXPECT_EQ(model().mainLibrary(), library);
}

TEST_F(MainManagerTest, ANewGameOpensLevelOneSavesAndShowsTheLevelMap) {
    post(MainManagerEvent::START_NEW_GAME);
    EXPECT_EQ(state(), "createPersonage");
    EXPECT_EQ(model().currentGame(), nullptr);  // nothing changes before a template is chosen

    auto templ = model().mainLibrary()->personageForCreateChoseType()->getItemAt(1);
    const int templateExperience = templ->experience();
    post(vellodrim::CreatePersonageEvent(vellodrim::CreatePersonageEvent::CREATE_PERSONAGE, templ));

    EXPECT_EQ(stateLog, (std::vector<std::string>{"startGame", "createPersonage", "levelMap"}));
    EXPECT_EQ(game().currentOpenLevel(), 1);
    EXPECT_EQ(game().currentLevel(), 0);
    EXPECT_EQ(game().score(), 0);
    EXPECT_EQ(levelCount(), 120);
    EXPECT_EQ(statuses(1, 120), concat({OPEN}, repeat(LOCK, 119)));
    EXPECT_NE(game().personage(), templ);  // the hero is a copy
    EXPECT_EQ(hero().idPersonage(), templ->idPersonage());
    // Raising the hero by 500 must not reach the template, or the next hero made from it would
    // begin with that experience.
    hero().experience = templateExperience + 500;
    EXPECT_EQ(templ->experience(), templateExperience);
    EXPECT_EQ(tracksNamed("createPersonage"),
              (std::vector<Track>{{templ->idPersonage(), "createPersonage", "personage id"}}));
    EXPECT_TRUE(model().haveSave());
    // One request only: the start page, the creation page and the level map share the menu music,
    // which goes on without a new start.
    EXPECT_EQ(audio->requests, (std::vector<std::string>{SoundEvent::MENU_MUSIC}));
}

TEST_F(MainManagerTest, CreatingAPersonageSavesBeforeTheLevelMapOpens) {
    // Both listeners write into one list, because two separate logs could not show whether the
    // save or the map came first.
    std::vector<std::string> journal;
    auto saved = model().haveSave.onChange(
        [&](bool, bool now) { journal.push_back(now ? "saved" : "unsaved"); });
    auto shown = model().baseApplicationCurrentState.onChange(
        [&](const auto&, const auto& now) { journal.push_back(now); });
    newGame();
    EXPECT_EQ(journal, (std::vector<std::string>{"createPersonage", "saved", "levelMap"}));
}

TEST_F(MainManagerTest, PlayingALevelTakesTheOpenLevelOrTheOneAskedForWhateverItsStatus) {
    newGame();
    // Level 0 asks for the open level, which is 1 in a new game. Level 7 further down is still
    // locked and is played all the same.
    post(MainManagerEvent::GO_TO_PLAY_LEVEL, 0);
    EXPECT_EQ(game().currentLevel(), 1);
    EXPECT_EQ(state(), "levelPlay");
    EXPECT_EQ(audio->lastChannelOf(SoundEvent::LEVEL_MUSIC)->playing(), true);
    post(MainManagerEvent::GO_TO_LEVEL_MAP);
    EXPECT_TRUE(audio->lastChannelOf(SoundEvent::MENU_MUSIC)->playing());
    post(MainManagerEvent::GO_TO_PLAY_LEVEL, 7);
    EXPECT_EQ(game().currentLevel(), 7);
    EXPECT_EQ(state(), "levelPlay");
}

TEST_F(MainManagerTest, WinningTheOpenLevelOpensTheNextAndSaves) {
    newGame();
    winOpenLevels(4);
    (*gateway)->tracks.clear();
    playAndFinish(0, true, 2, 300, 0);

    EXPECT_EQ(tracksNamed("complete level"),
              (std::vector<Track>{{5, "complete level", "monster level"}}));
    EXPECT_EQ(game().currentOpenLevel(), 6);
    EXPECT_EQ(state(), "finishLevel");
    EXPECT_TRUE(audio->lastChannelOf(SoundEvent::MENU_MUSIC)->playing());
    EXPECT_EQ(entry(5)->stars(), 2);
    EXPECT_EQ(entry(5)->score(), 300);
    EXPECT_EQ(game().score(), 4 * 10 + 300);

    post(MainManagerEvent::GO_TO_LEVEL_MAP);
    EXPECT_EQ(statuses(1, 120), concat(concat(repeat(COMPLETE, 5), {OPEN}), repeat(LOCK, 114)));

    restartApplication();
    continueGame();
    EXPECT_EQ(game().currentOpenLevel(), 6);
    EXPECT_EQ(entry(5)->score(), 300);
}

TEST_F(MainManagerTest, WinningAnOlderLevelKeepsTheOpenLevelAndRaisesOnlyItsBest) {
    newGame();
    winOpenLevels(5);  // level 6 is open; every won level holds 1 star and 10 points
    (*gateway)->tracks.clear();

    playAndFinish(3, true, 3, 250, 0);
    EXPECT_EQ(game().currentOpenLevel(), 6);
    // The value is the open level as it stood before the win, not the level that was won: 6 here
    // although level 3 was replayed, and 5 when level 5 was won while open, even though that win
    // then opened level 6.
    EXPECT_EQ(tracksNamed("complete level"),
              (std::vector<Track>{{6, "complete level", "monster level"}}));
    EXPECT_EQ(entry(3)->stars(), 3);
    EXPECT_EQ(entry(3)->score(), 250);
    // The new best replaces the 10 points of level 3 and is not added to them: 40 for the other
    // four levels plus 250 make 290, and the poorer replay below leaves that total.
    EXPECT_EQ(game().score(), 4 * 10 + 250);

    // A poorer result keeps both best values.
    playAndFinish(3, true, 1, 40, 0);
    EXPECT_EQ(entry(3)->stars(), 3);
    EXPECT_EQ(entry(3)->score(), 250);
    EXPECT_EQ(game().score(), 4 * 10 + 250);

    post(MainManagerEvent::GO_TO_LEVEL_MAP);
    EXPECT_EQ(statuses(1, 7), concat(concat(repeat(COMPLETE, 5), {OPEN}), {LOCK}));
}

TEST_F(MainManagerTest, TheLastLevelStaysOpenAfterItIsWon) {
    newGame();
    // Set by hand to spare 119 wins. There is no level 121 to open, so the win must leave 120 as
    // the open level.
    game().currentOpenLevel = 120;
    playAndFinish(0, true, 3, 900, 0);
    EXPECT_EQ(game().currentLevel(), 120);
    EXPECT_EQ(game().currentOpenLevel(), 120);
    post(MainManagerEvent::GO_TO_LEVEL_MAP);
    EXPECT_EQ(entry(120)->status(), COMPLETE);  // won in this run
    EXPECT_EQ(entry(119)->status(), COMPLETE);

    restartApplication();
    continueGame();
    EXPECT_EQ(game().currentOpenLevel(), 120);
    EXPECT_EQ(entry(120)->status(), OPEN);  // wasPlayed is not saved
    EXPECT_EQ(entry(120)->stars(), 3);
    EXPECT_EQ(entry(120)->score(), 900);
}

TEST_F(MainManagerTest, ALossAddsExperienceChangesNoLevelAndSaves) {
    newGame();
    winOpenLevels(2);
    const int experience = hero().experience();
    const int total = game().score();

    // The score of 120 is lost with the battle: the level's best and the total stay, while the 30
    // experience is kept and must survive the restart below.
    playAndFinish(0, false, 0, 120, 30);
    EXPECT_EQ(hero().experience(), experience + 30);
    EXPECT_EQ(game().currentOpenLevel(), 3);
    EXPECT_EQ(entry(3)->score(), 0);
    EXPECT_FALSE(entry(3)->wasPlayed);
    EXPECT_EQ(game().score(), total);
    EXPECT_EQ(state(), "finishLevel");
    EXPECT_TRUE(tracksNamed("complete level").size() == 2u);

    restartApplication();
    continueGame();
    EXPECT_EQ(hero().experience(), experience + 30);
}

TEST_F(MainManagerTest, ExperienceRaisesLevelsAndABattleWithoutExperienceAnnouncesNone) {
    newGame();
    const int level = hero().level();
    const int points = hero().freePoints();
    auto& table = *model().experienceTable();
    // Exactly the missing amount, so that reaching the threshold without passing it must already
    // raise the level.
    const int toNext = table.getLevelExperienceIncludingPrevious(level + 1) - hero().experience();

    playAndFinish(0, true, 3, 100, toNext);
    EXPECT_TRUE(game().hasLevelUp());
    EXPECT_EQ(hero().level(), level + 1);
    EXPECT_GT(hero().freePoints(), points);
    EXPECT_EQ(tracksNamed("LevelUp"), (std::vector<Track>{{level + 1, "LevelUp", "LevelUp"}}));

    // The next battle earns nothing: the level-finish panel must not show the level-up again.
    const int experience = hero().experience();
    playAndFinish(0, false, 0, 0, 0);
    EXPECT_FALSE(game().hasLevelUp());
    EXPECT_EQ(hero().level(), level + 1);
    EXPECT_EQ(hero().experience(), experience);

    // Some experience that does not reach the next level must leave the flag down too, not just
    // none at all.
    playAndFinish(0, false, 0, 0, 1);
    EXPECT_FALSE(game().hasLevelUp());
}

TEST_F(MainManagerTest, LevelsGainedAtOnceAreReportedInAscendingOrderOnceTheHeroHasThem) {
    newGame();
    const int level = hero().level();
    const int points = hero().freePoints();
    auto& table = *model().experienceTable();
    // Each "LevelUp" must find the hero already at that level, with that level's points.
    struct Watcher : vellodrim::testsupport::RecordingGateway {
        // Points at the hero of the running game, so it is set after newGame and holds only as
        // long as that hero does.
        vellodrim::Personage* hero = nullptr;
        // The level reported, and the hero's level and points at that moment.
        std::vector<std::array<int, 3>> levelUps;
        // The hero is read during the call, since afterwards only his final level and points could
        // be seen. The base class still records the event.
        void track(int value, const std::string& eventName, const std::string& action) override {
            RecordingGateway::track(value, eventName, action);
            if (eventName == "LevelUp") {
                levelUps.push_back({value, hero->level(), hero->freePoints()});
            }
        }
    };
    auto watcher = std::make_shared<Watcher>();
    watcher->hero = &hero();
    vellodrim::ANEGatewayClass::setGatewayClass(watcher);

    const int toSecondNext =
        table.getLevelExperienceIncludingPrevious(level + 2) - hero().experience();
    playAndFinish(0, false, 0, 10, toSecondNext);
    EXPECT_TRUE(game().hasLevelUp());
    EXPECT_EQ(hero().level(), level + 2);
    const int firstPoints = table.getLevel(level + 1)->point();
    const int bothPoints = firstPoints + table.getLevel(level + 2)->point();
    EXPECT_EQ(hero().freePoints(), points + bothPoints);
    ASSERT_EQ(watcher->levelUps.size(), 2u);
    EXPECT_EQ(watcher->levelUps[0][0], level + 1);
    // The hero may have one or both levels when the first is reported: starting from level 1, a
    // hero at 2 or at 3 passes. At the last report his level and points must be the final ones.
    EXPECT_GE(watcher->levelUps[0][1], level + 1);
    EXPECT_GE(watcher->levelUps[0][2], points + firstPoints);
    EXPECT_EQ(watcher->levelUps[1][0], level + 2);
    EXPECT_EQ(watcher->levelUps[1][1], level + 2);
    EXPECT_EQ(watcher->levelUps[1][2], points + bothPoints);
}

TEST_F(MainManagerTest, ContinuingRestoresTheSavedGameWithItsPortrait) {
    newGame(2);
    winOpenLevels(3);
    playAndFinish(2, true, 3, 77, 12);
    // These changes are made outside a battle, so it is SAVE_PROGRESS that has to write them.
    hero().damage = hero().damage() + 2;
    hero().freePoints = 0;
    post(MainManagerEvent::SAVE_PROGRESS);
    const auto savedGame = game().toRecord();
    const std::string portrait = hero().unitImage()->assetId();

    restartApplication();
    EXPECT_TRUE(model().haveSave());
    continueGame();
    EXPECT_EQ(state(), "levelMap");
    auto loaded = game().toRecord();
    // The last play's experience, win and level-up are not read back.
    auto expected = savedGame;
    // The rest of the record is compared as a whole, so a field added to it is covered here
    // without a change, unless loading resets it too.
    expected["playerExperience"] = 0;
    expected["playerWin"] = false;
    expected["hasLevelUp"] = false;
    EXPECT_EQ(loaded, expected);
    ASSERT_NE(hero().unitImage(), nullptr);  // the template's portrait, not a stored one
    EXPECT_EQ(hero().unitImage()->assetId(), portrait);
    EXPECT_EQ(entry(2)->stars(), 3);
    EXPECT_EQ(entry(2)->score(), 77);
    // Level 2 was won again, which opens nothing: the three wins in a row leave levels 1 to 3
    // complete and level 4 open.
    EXPECT_EQ(statuses(1, 5), concat(repeat(COMPLETE, 3), {OPEN, LOCK}));
}

TEST_F(MainManagerTest, TheSaveAfterEachMomentReadsBackIntoTheSameGame) {
    // A step that ends in a save; the first one does nothing, because creating the personage has
    // saved already.
    struct Moment {
        const char* name;
        std::function<void()> act;
    };
    const std::vector<Moment> moments = {
        {"after the personage", [] {}},
        {"after a battle", [this] { playAndFinish(0, true, 2, 55, 20); }},
        {"on save_progress",
         [this] {
             hero().maxHealth = hero().maxHealth() + 10;
             hero().armor = hero().armor() + 1;
             post(MainManagerEvent::SAVE_PROGRESS);
         }},
    };
    for (const auto& moment : moments) {
        SCOPED_TRACE(moment.name);
        startApplication();
        newGame(4);
        moment.act();
        const auto saved = game().toRecord();
        std::vector<std::pair<int, int>> best;
        for (int id = 1; id <= 3; ++id) {
            best.emplace_back(entry(id)->stars(), entry(id)->score());
        }
        restartApplication();
        continueGame();
        auto expected = saved;
        expected["playerExperience"] = 0;
        expected["playerWin"] = false;
        expected["hasLevelUp"] = false;
        EXPECT_EQ(game().toRecord(), expected);
        for (int id = 1; id <= 3; ++id) {
            EXPECT_EQ(std::make_pair(entry(id)->stars(), entry(id)->score()), best[id - 1]);
        }
        // The next moment must start without a save, or its new game would be made over this one
        // and a save it failed to write could be hidden by the old.
        std::filesystem::remove_all(dataFolder);
        std::filesystem::create_directories(dataFolder);
    }
}

TEST_F(MainManagerTest, LoadingWithoutASaveChangesNothing) {
    post(MainManagerEvent::LOAD_PROGRESS);
    EXPECT_EQ(model().currentGame(), nullptr);
    EXPECT_EQ(state(), "startGame");
}

TEST_F(MainManagerTest, ANewGameOverASaveTakesNothingFromIt) {
    newGame();
    winOpenLevels(3);
    restartApplication();

    post(MainManagerEvent::START_NEW_GAME);
    auto& store = *model().saveSharedData();
    EXPECT_TRUE(store.haveSave());
    // Until a template is chosen the old game is still there to continue.
    restartApplication();
    continueGame();
    EXPECT_EQ(game().currentOpenLevel(), 4);

    restartApplication();
    newGame();
    EXPECT_EQ(game().currentOpenLevel(), 1);
    EXPECT_EQ(entry(1)->score(), 0);
    EXPECT_EQ(entry(1)->stars(), 0);
    EXPECT_EQ(game().score(), 0);
    restartApplication();
    continueGame();
    EXPECT_EQ(game().currentOpenLevel(), 1);
    // Level 2 held 10 points in the old game, so this shows after a reload that its best scores
    // were not carried over.
    EXPECT_EQ(entry(2)->score(), 0);
}

// A folder where the store's temporary file goes stops every write, even root's.
class BlockedWrites {
  public:
    explicit BlockedWrites(const std::filesystem::path& dataFolder)
        : blocker_(dataFolder / (vellodrim::ADConst::UNIQUE_ID + ".json.tmp")) {
        // The folder gets a child because an empty one could be removed by a plain delete; with
        // it, neither opening the path as a file nor removing it alone works.
        std::filesystem::create_directories(blocker_ / "x");
    }
    ~BlockedWrites() { lift(); }
    // May be called twice: remove_all does nothing when the path is gone, so the destructor can
    // follow an early lift.
    void lift() { std::filesystem::remove_all(blocker_); }

  private:
    std::filesystem::path blocker_;
};

TEST_F(MainManagerTest, AFailedSaveIsToldHaveSaveTellsTheTruthAndTheNextSaveTriesAgain) {
    {
        // The first save of a first game fails: there is no save to continue.
        BlockedWrites blocked(dataFolder);
        newGame();
        EXPECT_FALSE(model().haveSave());
        EXPECT_EQ(model().saveNotice(), SaveSharedData::NOTICE_SAVE_FAILED);
        model().saveNotice = "";  // the player has read it
        blocked.lift();
        winOpenLevels(1);
        EXPECT_TRUE(model().haveSave());
        EXPECT_EQ(model().saveNotice(), "");
    }
    {
        BlockedWrites blocked(dataFolder);
        winOpenLevels(1);
        EXPECT_EQ(model().saveNotice(), SaveSharedData::NOTICE_SAVE_FAILED);
        EXPECT_TRUE(model().haveSave()) << "the save before is still there";
        model().saveNotice = "";
        post(MainManagerEvent::SAVE_PROGRESS);
        EXPECT_EQ(model().saveNotice(), SaveSharedData::NOTICE_SAVE_FAILED)
            << "every failed save is told";
        // The block is still in place, as loading does not need the temporary path. The win that
        // opened level 3 was never written, so level 2 is open again.
        restartApplication();
        continueGame();
        EXPECT_EQ(game().currentOpenLevel(), 2) << "the last save that was written";
    }
    winOpenLevels(1);
    EXPECT_EQ(model().saveNotice(), "");
    restartApplication();
    continueGame();
    EXPECT_EQ(game().currentOpenLevel(), 3);
}

TEST_F(MainManagerTest, AnUnusableSaveGivesBackTheOneBeforeItAndSaysSoOnce) {
    newGame();
    winOpenLevels(2);  // the save after the first win is now the backup
    const auto saveFile = dataFolder / (vellodrim::ADConst::UNIQUE_ID + ".json");
    // Readable JSON in which the key saveObject is missing, so the save has to be refused for its
    // content and not for broken syntax. It stood at open level 3 and the backup stands at 2.
    std::ofstream(saveFile, std::ios::trunc) << R"({"saveObjecu": {}})";

    restartApplication();
    EXPECT_TRUE(model().haveSave());
    EXPECT_EQ(model().saveNotice(), SaveSharedData::NOTICE_BACKUP_RESTORED);
    model().saveNotice = "";
    continueGame();
    EXPECT_EQ(game().currentOpenLevel(), 2);
    winOpenLevels(1);
    EXPECT_EQ(model().saveNotice(), "");
    restartApplication();
    EXPECT_EQ(model().saveNotice(), "") << "the restored game was saved on";
    continueGame();
    EXPECT_EQ(game().currentOpenLevel(), 3);
}

// A new game chosen over a save never makes the old game's record its backup, and never
// destroys it: the old game's last record is kept aside.
TEST_F(MainManagerTest, ANewGameOverASaveKeepsTheOldGameAside) {
    newGame(0);
    winOpenLevels(4);
    const auto saveFile = dataFolder / (vellodrim::ADConst::UNIQUE_ID + ".json");
    const std::string oldGame = fakes::readFile(saveFile);
    restartApplication();
    newGame(3);
    winOpenLevels(2);

    std::vector<std::string> kept;
    for (const auto& name : fakes::fileNames(dataFolder)) {
        if (name.find(".replaced-") != std::string::npos) {
            kept.push_back(fakes::readFile(dataFolder / name));
        }
    }
    // Exactly one: the three saves of the new game must not put anything else aside.
    EXPECT_EQ(kept, std::vector<std::string>{oldGame});
    const auto previous = nlohmann::json::parse(
        fakes::readFile(dataFolder / (vellodrim::ADConst::UNIQUE_ID + ".previous.json")));
    // The new game saved with level 1, then 2, then 3 open, so the one before the last says 2. The
    // old game's last two saves would say 4 and 5.
    EXPECT_EQ(previous["saveObject"]["gameSharedObject"]["currentOpenLevel"], 2)
        << "the backup is the new game's save before the last";
}

TEST_F(MainManagerTest, WithoutADataFolderTheGameIsPlayedAndNothingIsWrittenAnywhere) {
    const auto before = std::filesystem::current_path();
    // A store that built its path from the empty folder would write relative to the working
    // directory, so that is moved to a folder whose contents can be checked at the end.
    std::filesystem::current_path(dataFolder);
    prepareApplication();
    // The folder is taken away between preparing and starting, because the start-up is where its
    // absence is told.
    model().saveSharedData()->setDataFolder({});
    post(platform::Event(vellodrim::MainEventMap::APPLICATION_START));
    EXPECT_EQ(model().saveNotice(), SaveSharedData::NOTICE_NO_DATA_FOLDER);
    model().saveNotice = "";
    newGame();
    winOpenLevels(2);
    EXPECT_EQ(state(), "finishLevel");
    EXPECT_EQ(game().currentOpenLevel(), 3);
    EXPECT_FALSE(model().haveSave());
    EXPECT_EQ(model().saveNotice(), "") << "told once at the start, not at every save";
    // The working directory belongs to the whole process, so leaving it changed would reach into
    // later tests.
    std::filesystem::current_path(before);
    EXPECT_TRUE(std::filesystem::is_empty(dataFolder));
}

// Values a save may hold at the edge of the int range: the battle's experience and the sum of
// the best scores saturate, and the record written then still loads.
TEST_F(MainManagerTest, SumsAtTheEdgeOfTheIntRangeSaturateAndTheSaveStillLoads) {
    constexpr int MAX = std::numeric_limits<int>::max();
    newGame();
    // 10 below the limit, so the 30 experience of the battle would pass it by 20.
    hero().experience = MAX - 10;
    for (int id = 2; id <= 120; ++id) {
        // Four such scores come to MAX - 3 with a 32-bit int, so the 119 of them and the 500 of
        // level 1 go far beyond what an int holds.
        entry(id)->score = MAX / 4;
    }
    playAndFinish(0, true, 3, 500, 30);
    EXPECT_EQ(hero().experience(), MAX);
    EXPECT_EQ(hero().level(), 120);
    EXPECT_EQ(game().score(), MAX);
    restartApplication();
    ASSERT_TRUE(model().haveSave()) << "a saturated record is still a valid one";
    continueGame();
    EXPECT_EQ(hero().experience(), MAX);
    EXPECT_EQ(game().score(), MAX);
}

TEST_F(MainManagerTest, ContinuingInARunThatBuiltTheMapKeepsItsEntries) {
    newGame();
    winOpenLevels(2);
    // wasPlayed is not in the save, so a map built anew would lose it. Continuing in the same run
    // must keep the very same collection, which the pointer comparison shows.
    auto map = model().levelMapCollection();
    post(MainManagerEvent::OPEN_START_PAGE);
    EXPECT_EQ(state(), "startGame");
    continueGame();
    EXPECT_EQ(model().levelMapCollection(), map);
    EXPECT_TRUE(entry(2)->wasPlayed);
    EXPECT_EQ(entry(2)->status(), COMPLETE);
    EXPECT_EQ(entry(3)->status(), OPEN);
}

TEST_F(MainManagerTest, PauseFollowsItsEventAndTheBackgroundPausesOnlyABattle) {
    newGame();
    post(MainManagerEvent::DEACTIVATE_MOBILE_APPLICATION);  // on the level map
    EXPECT_FALSE(model().isPause());
    EXPECT_EQ(audio->lastChannelOf(SoundEvent::MENU_MUSIC)->volume, 0.0);
    post(MainManagerEvent::ACTIVATE_MOBILE_APPLICATION);

    post(MainManagerEvent::GO_TO_PLAY_LEVEL, 0);
    // In a battle the background mutes the music and sets the pause; on the map above it only
    // muted. Coming back restores the volume alone, and the pause waits for its own event.
    post(MainManagerEvent::DEACTIVATE_MOBILE_APPLICATION);
    EXPECT_TRUE(model().isPause());
    EXPECT_EQ(audio->lastChannelOf(SoundEvent::LEVEL_MUSIC)->volume, 0.0);
    post(MainManagerEvent::ACTIVATE_MOBILE_APPLICATION);
    EXPECT_TRUE(model().isPause());  // the foreground does not resume
    EXPECT_EQ(audio->lastChannelOf(SoundEvent::LEVEL_MUSIC)->volume, 1.0);
    EXPECT_EQ(state(), "levelPlay");

    post(PauseEvent(PauseEvent::SET_GAME_PAUSE, false));
    EXPECT_FALSE(model().isPause());
    post(PauseEvent(PauseEvent::SET_GAME_PAUSE, true));
    EXPECT_TRUE(model().isPause());
}

TEST_F(MainManagerTest, NavigationSetsTheScreenStates) {
    newGame();
    post(MainManagerEvent::OPEN_CHARACTER_PAGE);
    EXPECT_EQ(state(), "character");
    post(MainManagerEvent::GO_TO_LEVEL_MAP);
    EXPECT_EQ(state(), "levelMap");
    post(MainManagerEvent::OPEN_START_PAGE);
    EXPECT_EQ(state(), "startGame");
    EXPECT_NE(model().currentGame(), nullptr);  // the start page leaves the game as it is
}

}  // namespace
