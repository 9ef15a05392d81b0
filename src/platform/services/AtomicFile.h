#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform::services {

// Writing files so that a crash or a full disk never leaves half a file behind.
class AtomicFile {
  public:
    // Writes a temporary file beside the target, flushes and syncs it, renames it over the
    // target and syncs the folder. The old file stays whole until the rename. On failure the
    // reason is in error and the old file is untouched.
    static bool write(const std::filesystem::path& file, const std::string& content,
                      std::string* error = nullptr);

    // Moves a file that cannot be used out of the way under a new name ("<name>.damaged-<time>",
    // numbered when taken) and gives that name; never overwrites or deletes anything.
    static std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file);

    static std::optional<std::string> read(const std::filesystem::path& file);
};

}  // namespace platform::services
