#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace vellodrim::testsupport {

// A fresh, empty data folder for one test, removed with everything in it when the test ends.
class TempDataFolder {
  public:
    TempDataFolder();
    ~TempDataFolder();
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // The names of the files in the folder, sorted.
    std::vector<std::string> fileNames() const;

  private:
    std::filesystem::path path_;
};

}  // namespace vellodrim::testsupport
