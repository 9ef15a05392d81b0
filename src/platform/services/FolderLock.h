#pragma once

#include <filesystem>
#include <string>

namespace platform::services {

// One running copy of the game per data folder: an advisory lock (flock) on the file
// <folder>/instance.lock, held for the object's life. The kernel lets go of it when the process
// ends, however it ends, so a crash never leaves the folder locked. Taking it writes nothing:
// the lock file is made empty when missing and never changed.
class FolderLock {
  public:
    static constexpr const char* FILE_NAME = "instance.lock";
    enum class State {
        HELD,            // this process holds the folder
        HELD_ELSEWHERE,  // another process does
        FAILED,          // the lock could not be taken (see problem())
    };

    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    State state() const { return state_; }
    const std::filesystem::path& file() const { return file_; }
    const std::string& problem() const { return problem_; }

  private:
    std::filesystem::path file_;
    State state_ = State::FAILED;
    std::string problem_;
    int fd_ = -1;
};

}  // namespace platform::services
