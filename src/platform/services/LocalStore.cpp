/*
 * Keeps a store's JSON document on disk, with a backup and set-aside copies beside it. The
 * constructor checks the name and runs open(), which fills data_ from the main file or the backup
 * through examine() and hands unusable files to moveAside(). Both public writes go through
 * writeDocument(), which compares lastGood_, backupBytes_ and keptReplaced_ to decide what must be
 * preserved before the new bytes replace the main file. During a write each of these three changes
 * only after the disk step it describes has succeeded, so a failed write can be repeated.
 */
#include "platform/services/LocalStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <stdexcept>

#include "platform/core/BoundedJson.h"
#include "platform/core/ProblemLog.h"

namespace platform::services {

namespace fs = std::filesystem;

namespace {

// Makes a rename in the folder durable, since fsync of the file alone does not cover its directory
// entry. Best effort: the rename has already happened, so a failure here is not reported.
void syncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

std::string failed(const std::string& what, const fs::path& file, int error) {
    return what + " " + file.string() + ": " + std::strerror(error);
}

// Temporary file, write, fsync, rename over the target, fsync of the folder. A crash at any
// point leaves either the old or the new target, never a partial one. Gives why it failed, or
// nothing.
std::string writeAtomically(const fs::path& target, const std::string& bytes) {
    fs::path temporary = target;
    temporary += ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        return failed("cannot create", temporary, errno);
    }
    std::string problem;
    std::size_t written = 0;
    // write() may take fewer bytes than asked: if 4 of 10 are accepted, the next turn offers the
    // remaining 6. An EINTR result matches neither branch and is tried again.
    while (written < bytes.size() && problem.empty()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno != EINTR) {
            problem = failed("cannot write", temporary, errno);
        } else if (n > 0) {
            written += static_cast<std::size_t>(n);
        }
    }
    // The data must reach the device before the rename, or a crash could leave the target's name
    // on contents that were never stored.
    if (problem.empty() && ::fsync(fd) != 0) {
        problem = failed("cannot sync", temporary, errno);
    }
    // The descriptor is closed even after an earlier problem, but that first problem is the one
    // reported.
    if (::close(fd) != 0 && problem.empty()) {
        problem = failed("cannot close", temporary, errno);
    }
    if (problem.empty() && ::rename(temporary.c_str(), target.c_str()) != 0) {
        problem = failed("cannot rename to " + target.string() + " the file", temporary, errno);
    }
    if (!problem.empty()) {
        ::unlink(temporary.c_str());
        return problem;
    }
    syncFolder(target.parent_path());
    return {};
}

// UTC to the second, without colons. Files set aside within the same second share a tag, which
// sideName() resolves with a counter.
std::string timeTag() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

}  // namespace

// The cap of 200 leaves room for the suffixes: ".previous.rejected-" (19), the time tag (16) and
// ".json" (5) bring the longest name to 240 characters before any counter.
bool LocalStore::isValidName(std::string_view name) {
    if (name.empty() || name.size() > 200 || name.front() == '.') {
        return false;
    }
    for (char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
        if (!plain) {
            return false;
        }
    }
    return true;
}

LocalStore::LocalStore(fs::path folder, std::string name, Check check)
    : folder_(std::move(folder)), name_(std::move(name)), check_(std::move(check)) {
    // Checked before the name becomes part of a path, so it cannot hold a separator leading out of
    // the folder. A store without a folder is checked too, but its file_ stays empty.
    if (!isValidName(name_)) {
        throw std::invalid_argument("LocalStore: not a plain store name");
    }
    if (hasFolder()) {
        file_ = folder_ / (name_ + ".json");
        open();
    }
}

fs::path LocalStore::previousFile() const {
    return hasFolder() ? folder_ / (name_ + ".previous.json") : fs::path();
}

// Tries name.tag.json, then name.tag-1.json and so on until one is free. exists() gives false both
// for a free name and for an error, so ec tells the two apart.
std::optional<fs::path> LocalStore::sideName(const std::string& tag, std::error_code& ec) const {
    for (int n = 0;; ++n) {
        std::string candidate = name_ + "." + tag;
        if (n > 0) {
            // Appended in two steps: GCC 12 at -O3 warns (-Wrestrict) on `"-" + to_string(n)`.
            candidate += '-';
            candidate += std::to_string(n);
        }
        candidate += ".json";
        // A name that cannot be examined (a folder that may not be searched, a name too long)
        // stays so for every n.
        if (!fs::exists(folder_ / candidate, ec)) {
            return ec ? std::nullopt : std::optional(folder_ / candidate);
        }
    }
}

BoundedJson::FileContents LocalStore::examine(const fs::path& file) const {
    auto contents = BoundedJson::readFile(file);
    if (contents.state != BoundedJson::FileContents::State::READ) {
        return contents;
    }
    if (!contents.value.is_object()) {
        contents.problem = "does not hold a JSON object";
    } else if (check_) {
        if (auto problem = check_(contents.value)) {
            contents.problem = "cannot be used: " + *problem;
        }
    }
    // Either failure turns READ into UNUSABLE, the state that makes open() move the file aside.
    if (!contents.problem.empty()) {
        contents.state = BoundedJson::FileContents::State::UNUSABLE;
    }
    return contents;
}

void LocalStore::open() {
    auto main = examine(file_);
    auto backup = examine(previousFile());
    using State = BoundedJson::FileContents::State;
    // Copied before the branch below can move backup.bytes into lastGood_. After a recovery the
    // two are equal, so the first write does not write the backup again.
    if (backup.state == State::READ) {
        backupBytes_ = backup.bytes;
    }
    if (main.state == State::READ) {
        data_ = std::move(main.value);
        lastGood_ = std::move(main.bytes);
        source_ = Source::MAIN;
    } else {
        // Must come before any write, which would rename over the rejected file. A main file that
        // is neither READ nor UNUSABLE is left alone, and the backup is still tried.
        if (main.state == State::UNUSABLE) {
            moveAside(file_, "rejected", main.problem);
        }
        if (backup.state == State::READ) {
            data_ = std::move(backup.value);
            lastGood_ = std::move(backup.bytes);
            source_ = Source::BACKUP;
            ProblemLog::write(file_.string() + " is taken from its backup " +
                              previousFile().string());
        }
    }
    if (backup.state == State::UNUSABLE) {
        moveAside(previousFile(), "previous.rejected", backup.problem);
    }
}

void LocalStore::moveAside(const fs::path& file, const std::string& tag,
                           const std::string& reason) {
    std::error_code ec;
    const auto target = sideName(tag + "-" + timeTag(), ec);
    if (target) {
        fs::rename(file, *target, ec);
    }
    // Set when sideName() found no name or when the rename failed; both end the same way.
    if (ec) {
        // Writing now could overwrite the only copy of what the player had.
        writable_ = false;
        setAside_.push_back({file, {}, reason});
        ProblemLog::write(file.string() + " " + reason + "; it cannot be moved aside (" +
                          ec.message() + "), so nothing is written to " + folder_.string() +
                          " in this run");
        return;
    }
    syncFolder(folder_);
    setAside_.push_back({file, *target, reason});
    ProblemLog::write(file.string() + " " + reason + "; it is kept as " + target->string());
}

bool LocalStore::write(nlohmann::json document) {
    return writeDocument(std::move(document), false);
}

bool LocalStore::writeReplacing(nlohmann::json document) {
    return writeDocument(std::move(document), true);
}

bool LocalStore::fail(std::string reason) {
    lastError_ = std::move(reason);
    ProblemLog::write(file_.string() + " could not be written: " + lastError_);
    return false;
}

// Preserves the old version, replaces the main file, then updates the memory. An early return
// leaves data_ and lastGood_ as they were.
bool LocalStore::writeDocument(nlohmann::json document, bool replacing) {
    if (!hasFolder()) {
        // Said once, when the game found it has no folder; not again at every write.
        lastError_ = "there is no data folder";
        return false;
    }
    if (!writable_) {
        return fail("a file there that cannot be used could not be moved aside");
    }
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec) {
        return fail("cannot make the folder " + folder_.string() + ": " + ec.message());
    }
    // Strings the game made are valid UTF-8; should one not be, it is written mended rather
    // than not at all.
    std::string bytes = document.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // When keptReplaced_ equals lastGood_, an earlier replacing write already set this version
    // aside and then failed on the main file, so the retry goes straight to the main file.
    if (replacing && lastGood_ && keptReplaced_ != lastGood_) {
        if (auto problem = keepReplaced(); !problem.empty()) {
            return fail(problem);
        }
    } else if (!replacing && lastGood_ && *lastGood_ != bytes && backupBytes_ != lastGood_) {
        // Rewriting identical bytes does not get here: after versions A and then B, writing B
        // again keeps A as the backup instead of making both files B.
        if (auto problem = writeAtomically(previousFile(), *lastGood_); !problem.empty()) {
            return fail(problem);
        }
        backupBytes_ = lastGood_;
    }
    if (auto problem = writeAtomically(file_, bytes); !problem.empty()) {
        return fail(problem);
    }
    lastGood_ = std::move(bytes);
    data_ = std::move(document);
    lastError_.clear();
    return true;
}

// Needs lastGood_ to be set, which writeDocument() tests before calling. Gives the reason for a
// failure, or an empty string.
std::string LocalStore::keepReplaced() {
    // The backup first becomes the last version, then moves aside whole, so nothing of the
    // document being replaced stays where the new one's backup goes.
    if (backupBytes_ != lastGood_) {
        if (auto problem = writeAtomically(previousFile(), *lastGood_); !problem.empty()) {
            return problem;
        }
        backupBytes_ = lastGood_;
    }
    std::error_code ec;
    const auto target = sideName("replaced-" + timeTag(), ec);
    if (!target) {
        return "cannot move aside the file " + previousFile().string() + ": " + ec.message();
    }
    if (::rename(previousFile().c_str(), target->c_str()) != 0) {
        return failed("cannot move to " + target->string() + " the file", previousFile(), errno);
    }
    syncFolder(folder_);
    // The backup file was just renamed away. With no known bytes, the next ordinary write that
    // changes the document creates a fresh backup.
    backupBytes_.reset();
    keptReplaced_ = lastGood_;
    return {};
}

}  // namespace platform::services
