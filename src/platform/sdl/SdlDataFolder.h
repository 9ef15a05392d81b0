#pragma once

#include <filesystem>
#include <memory>

#include "platform/services/FolderLock.h"

namespace platform::sdl {

// The game's data folder for this run: SDL's preference path (see SdlRuntime::dataFolder),
// locked for this copy of the game alone for as long as the object lives. What keeps the game
// from using it goes to stderr: no folder from the system (the game then plays without saving),
// or a lock that cannot be taken (the game goes on with the folder). When another copy holds the
// folder, this copy must touch nothing in it and end.
class SdlDataFolder {
  public:
    SdlDataFolder();

    // The folder to keep the game's files in; empty when there is none to use.
    const std::filesystem::path& path() const { return usable_; }
    bool anotherCopyRuns() const;
    // Tells the player that the game is already running: a message box (in the system's
    // language, from the assets' locale bundles) and a line on stderr.
    void tellAnotherCopyRuns() const;

  private:
    std::filesystem::path usable_;
    std::unique_ptr<services::FolderLock> lock_;
};

}  // namespace platform::sdl
