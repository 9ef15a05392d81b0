#pragma once

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/BoundedJson.h"

namespace platform::services {

// One local store of the application: a JSON document in <folder>/<name>.json (the main file),
// with the version before the last write kept beside it as <name>.previous.json (the backup).
//
// Opening reads both files within BoundedJson's bounds and asks the owner's check whether each
// document can be used. The store's document comes from the main file when it can, else from
// the backup (source() BACKUP), else the store opens empty. A file that cannot be used is moved
// aside byte for byte, as <name>.rejected-<UTC>[-n].json (<name>.previous.rejected-... for the
// backup), never overwritten or deleted; if that move fails, the store writes nothing in this
// run, so the file stays where it is, untouched.
//
// A write replaces the whole document (only what the owner gives is written, compact) and is
// atomic: the backup first becomes the main file's last good version, then the new document
// goes to a temporary file, is flushed, fsync'ed and renamed over the main file, and the folder
// is fsync'ed. A kill at any moment leaves the old or the new document. A write that fails
// changes neither data() nor the main file, says why on stderr and in lastError(), and the next
// write tries again.
//
// A store without a folder (the system gave the game none) reads nothing and writes nothing.
class LocalStore {
  public:
    // Why a parsed document cannot be used, or none when it can. Only objects reach it.
    using Check = std::function<std::optional<std::string>(const nlohmann::json&)>;
    enum class Source { NONE, MAIN, BACKUP };
    struct SetAside {
        std::filesystem::path from;
        std::filesystem::path to;  // empty when the move failed
        std::string reason;
    };

    // Opens (reads) the store `name` in `folder`. The name must be a plain file name part
    // (letters, digits, '.', '_', '-', not starting with '.'), or std::invalid_argument is thrown.
    LocalStore(std::filesystem::path folder, std::string name, Check check = {});
    LocalStore(const LocalStore&) = delete;
    LocalStore& operator=(const LocalStore&) = delete;

    static bool isValidName(std::string_view name);

    // The document as it stands on the device: an empty object when nothing usable was there.
    const nlohmann::json& data() const { return data_; }
    Source source() const { return source_; }

    // Writes the document in place of the stored one; false when it could not be written.
    bool write(nlohmann::json document);
    // Writes a document that takes the stored one's place for good (a new game over a saved
    // one): the stored document's last version is first kept aside as
    // <name>.replaced-<UTC>[-n].json, so the backup never holds the one before while the main
    // file holds the other, and starts again with the next write.
    bool writeReplacing(nlohmann::json document);

    bool hasFolder() const { return !folder_.empty(); }
    // False when a file that cannot be used could not be moved aside (or the folder could not
    // be examined): writing would overwrite it.
    bool writable() const { return writable_; }
    // Why the last write failed; empty after a write that succeeded.
    const std::string& lastError() const { return lastError_; }
    // Every file moved aside (or that could not be) since the store opened.
    const std::vector<SetAside>& setAside() const { return setAside_; }

    const std::filesystem::path& file() const { return file_; }
    std::filesystem::path previousFile() const;

  private:
    // The file as BoundedJson reads it, made UNUSABLE (with why) when the document is not an
    // object or the owner's check rejects it.
    BoundedJson::FileContents examine(const std::filesystem::path& file) const;
    void open();
    void moveAside(const std::filesystem::path& file, const std::string& tag,
                   const std::string& reason);
    bool writeDocument(nlohmann::json document, bool replacing);
    std::string keepReplaced();
    // A free name beside the store for a file moved aside, or none (with why in `ec`) when the
    // names cannot be examined.
    std::optional<std::filesystem::path> sideName(const std::string& tag,
                                                  std::error_code& ec) const;
    bool fail(std::string reason);

    std::filesystem::path folder_;
    std::string name_;
    Check check_;
    std::filesystem::path file_;
    nlohmann::json data_ = nlohmann::json::object();
    Source source_ = Source::NONE;
    // The bytes of the good main-file version on the device (read, or last written): the next
    // write makes them the backup.
    std::optional<std::string> lastGood_;
    // The bytes the backup file holds now, when known.
    std::optional<std::string> backupBytes_;
    // The version last kept aside as replaced, so a retried replacing write keeps it once.
    std::optional<std::string> keptReplaced_;
    std::vector<SetAside> setAside_;
    std::string lastError_;
    bool writable_ = true;
};

}  // namespace platform::services
