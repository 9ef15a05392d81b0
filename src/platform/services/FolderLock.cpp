/*
 * Takes the lock in the constructor without waiting and gives it up by closing the descriptor.
 */
#include "platform/services/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform::services {

// state_ starts as FAILED, so the error paths only fill in problem_. O_NOFOLLOW refuses a symbolic
// link as the lock file, and O_CLOEXEC keeps programs started later from inheriting the lock.
FolderLock::FolderLock(const std::filesystem::path& folder) : file_(folder / FILE_NAME) {
    fd_ = ::open(file_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd_ < 0) {
        problem_ = std::string("cannot open ") + file_.string() + ": " + std::strerror(errno);
        return;
    }
    int result = 0;
    do {
        result = ::flock(fd_, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result == 0) {
        state_ = State::HELD;
        return;
    }
    // Kept before close, which can change errno.
    const int error = errno;
    ::close(fd_);
    fd_ = -1;
    if (error == EWOULDBLOCK) {
        state_ = State::HELD_ELSEWHERE;
        problem_ = "another copy of the game holds " + file_.string();
    } else {
        problem_ = std::string("cannot lock ") + file_.string() + ": " + std::strerror(error);
    }
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

}  // namespace platform::services
