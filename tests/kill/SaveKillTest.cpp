#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <thread>

#include "model/entity/SaveObject.h"
#include "model/entity/SaveSharedData.h"
#include "model/entity/rpg/Personage.h"
#include "support/Files.h"
#include "support/TempFolder.h"

using vellodrim::SaveObject;
using vellodrim::SaveSharedData;

namespace {

constexpr int ROUNDS = 300;

// Record n: every field the save carries is worked out from n, so a record put together from
// two writes cannot pass for either.
std::shared_ptr<SaveObject> record(int n) {
    auto hero = std::make_shared<vellodrim::Personage>();
    hero->idPersonage = 1 + n % 6;
    hero->battleType = std::string(vellodrim::Personage::BATTLE_TYPE_ARCHER);
    hero->level = 1 + n % 120;
    hero->experience = n;
    hero->money = n * 3;
    hero->maxHealth = 100 + n;
    // Health is read back before the maximum, so it stays within a new unit's 100.
    hero->setHealth(n % 100);
    auto game = std::make_shared<vellodrim::GameSharedObject>();
    game->personage = hero;
    game->setScore(n * 7);
    game->currentOpenLevel = 1 + n % 120;
    auto save = std::make_shared<SaveObject>(game);
    save->levelProgress.resize(121);
    for (int id = 1; id <= 120; ++id) {
        save->levelProgress[static_cast<std::size_t>(id)] =
            vellodrim::LevelProgressEntry{n % 4, n + id};
    }
    return save;
}

void expectWhole(const SaveObject& save, int n) {
    EXPECT_EQ(save.toRecord(), record(n)->toRecord()) << "record " << n << " is torn";
}

struct Report {
    char what;  // 's' a save starts, 'd' it is done
    std::int32_t n;
};

// The child: opens the store as the game does and saves records from `first` on, saying on the
// pipe when each one starts and when it is done, until it is killed.
[[noreturn]] void saveForever(const std::filesystem::path& folder, int first, int pipe) {
    SaveSharedData store;
    store.setDataFolder(folder);
    store.haveSave();
    for (int n = first; n < first + 100000; ++n) {
        Report started{'s', n};
        (void)!write(pipe, &started, sizeof started);
        store.setSaveObject(record(n));
        store.saveSaveObject();
        Report done{'d', n};
        (void)!write(pipe, &done, sizeof done);
    }
    _exit(0);
}

}  // namespace

// Kills in the middle of a save lose nothing: a child saves distinct records in a loop and is
// killed with SIGKILL at a random moment; the store then opens with the last record finished
// or the one under way, whole, never none, and nothing is set aside.
TEST(SaveUnderKill, EachKillLeavesTheLastRecordFinishedOrTheOneUnderWay) {
    fakes::TempFolder folder;
    {
        SaveSharedData store;
        store.setDataFolder(folder.path());
        store.setSaveObject(record(0));
        store.saveSaveObject();
        ASSERT_TRUE(store.haveSave());
    }
    const auto seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMicroseconds(0, 3000);
    int onDisk = 0;
    int next = 1;
    int killedMidSave = 0;
    int landed = 0;
    for (int round = 0; round < ROUNDS; ++round) {
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(reports[0]);
            saveForever(folder.path(), next, reports[1]);
        }
        close(reports[1]);
        Report report{};
        ASSERT_EQ(read(reports[0], &report, sizeof report), static_cast<ssize_t>(sizeof report));
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        int started = report.n;
        int done = onDisk;
        while (read(reports[0], &report, sizeof report) == static_cast<ssize_t>(sizeof report)) {
            (report.what == 's' ? started : done) = report.n;
        }
        close(reports[0]);

        SaveSharedData store;
        store.setDataFolder(folder.path());
        ASSERT_TRUE(store.haveSave()) << "round " << round;
        EXPECT_FALSE(store.restoredFromBackup()) << "round " << round;
        EXPECT_TRUE(store.store()->setAside().empty()) << "round " << round;
        store.loadSaveObject();
        const auto loaded = store.saveObject();
        const int n = loaded->gameSharedObject->personage()->experience();
        EXPECT_TRUE(n == done || n == started)
            << "round " << round << ": read " << n << ", done " << done << ", started " << started;
        expectWhole(*loaded, n);
        killedMidSave += started > done ? 1 : 0;
        landed += started > done && n == started ? 1 : 0;
        onDisk = n;
        next = started + 1;
    }
    // The kills must have hit saves under way, or the test proved nothing. Of those, `landed`
    // had renamed the new record into place before the kill.
    EXPECT_GT(killedMidSave, ROUNDS / 10);
    RecordProperty("killedMidSave", killedMidSave);
    RecordProperty("landed", landed);
}
