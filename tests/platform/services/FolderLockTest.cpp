/*
 * Exercises the folder lock across real processes: a forked child takes it and reports through a
 * pipe, then the parent tries the same folder while the child lives and again after killing it.
 * The last test covers a path where no lock file can be created.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "platform/services/FolderLock.h"
#include "support/Files.h"
#include "support/TempFolder.h"

using platform::services::FolderLock;

// One copy of the game per folder: while a process holds the lock, another is told so (and
// the lock file is left as it was); once the holder dies, however it dies, the folder is free.
TEST(FolderLock, IsHeldByOneProcessAtATimeAndFreedWhenItDies) {
    fakes::TempFolder folder;
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t holder = fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        FolderLock lock(folder.path());
        const char held = lock.state() == FolderLock::State::HELD ? 'y' : 'n';
        (void)!write(ready[1], &held, 1);
        // Keeps the child, and so its lock, alive until the parent kills it.
        pause();
        _exit(0);
    }
    char held = 0;
    // Blocks until the child has tried to lock, so the parent's attempt cannot come first.
    ASSERT_EQ(read(ready[0], &held, 1), 1);
    ASSERT_EQ(held, 'y');
    struct stat before {};
    ASSERT_EQ(stat((folder.path() / FolderLock::FILE_NAME).c_str(), &before), 0);
    {
        FolderLock second(folder.path());
        EXPECT_EQ(second.state(), FolderLock::State::HELD_ELSEWHERE);
        EXPECT_NE(second.problem().find(second.file().string()), std::string::npos);
    }
    struct stat after {};
    ASSERT_EQ(stat((folder.path() / FolderLock::FILE_NAME).c_str(), &after), 0);
    EXPECT_EQ(after.st_size, 0);
    // Seconds and nanoseconds are both compared, so even a quick rewrite of the file by the
    // refused attempt would show.
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);

    // SIGKILL cannot be caught, so no destructor runs in the child and the lock has to be released
    // by the system.
    kill(holder, SIGKILL);
    // Waiting makes sure the child is really gone before the folder is locked again.
    waitpid(holder, nullptr, 0);
    close(ready[0]);
    close(ready[1]);
    FolderLock free(folder.path());
    EXPECT_EQ(free.state(), FolderLock::State::HELD);
    FolderLock again(folder.path());
    EXPECT_EQ(again.state(), FolderLock::State::HELD_ELSEWHERE) << "also within one process";
}

TEST(FolderLock, AFolderThatCannotHoldTheLockFileSaysWhy) {
    fakes::TempFolder temp;
    std::ofstream(temp.path() / "plain") << "a file, not a folder";
    // The given folder is a regular file, so a path beneath it cannot be opened.
    FolderLock lock(temp.path() / "plain");
    EXPECT_EQ(lock.state(), FolderLock::State::FAILED);
    EXPECT_NE(lock.problem().find("Not a directory"), std::string::npos) << lock.problem();
}
