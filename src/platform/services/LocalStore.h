#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace platform::services {

// One local key-value store of the application: a JSON object in the file <name>.json of a
// data folder. Writes are atomic (temporary file, flush, fsync, rename, fsync of the folder),
// and the last good version is kept beside it as <name>.previous.json. A file that cannot be
// read or parsed, or that its owner rejects, is moved aside under a new name
// (<name>.rejected-<time>.json) and the store starts empty; nothing is ever overwritten or
// deleted on the way. If a damaged file cannot be moved aside, the store refuses to write.
class LocalStore {
  public:
    // Opens (reads) the store `name` in `folder`. The name must be a plain file name part
    // (letters, digits, '.', '_', '-', not starting with '.'), or std::invalid_argument is thrown.
    LocalStore(std::filesystem::path folder, std::string name);
    LocalStore(const LocalStore&) = delete;
    LocalStore& operator=(const LocalStore&) = delete;

    static bool isValidName(std::string_view name);

    // The stored object; change it, then flush().
    nlohmann::json& data() { return data_; }
    const nlohmann::json& data() const { return data_; }

    // Writes the data to the device. False when it could not be written (the file on the
    // device is then the one before the call).
    bool flush();

    // Moves the file on the device aside (its owner found it unusable) and empties the data.
    void setAside(const std::string& reason);

    const std::filesystem::path& file() const { return file_; }
    std::filesystem::path previousFile() const;
    // Where the last rejected file went, and why it was rejected.
    const std::optional<std::filesystem::path>& setAsideFile() const { return setAsideFile_; }
    const std::string& loadError() const { return loadError_; }
    bool writable() const { return writable_; }

  private:
    void load();
    std::filesystem::path sideName(const std::string& tag) const;

    std::filesystem::path folder_;
    std::string name_;
    std::filesystem::path file_;
    nlohmann::json data_ = nlohmann::json::object();
    // The bytes of the good file on the device, kept as the previous version at the next write.
    std::optional<std::string> lastGood_;
    std::optional<std::filesystem::path> setAsideFile_;
    std::string loadError_;
    bool writable_ = true;
};

}  // namespace platform::services
