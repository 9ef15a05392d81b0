#include "platform/services/LocalStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <ctime>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace platform::services {

namespace fs = std::filesystem;

namespace {

bool syncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// Temporary file, write, fsync, rename over the target, fsync of the folder. A crash at any
// point leaves either the old or the new target, never a partial one.
bool writeAtomically(const fs::path& target, const std::string& bytes) {
    fs::path temporary = target;
    temporary += ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        return false;
    }
    std::size_t written = 0;
    bool ok = true;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            ok = false;
            break;
        }
        written += static_cast<std::size_t>(n);
    }
    ok = ok && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    std::error_code ec;
    if (ok) {
        fs::rename(temporary, target, ec);
        ok = !ec;
    }
    if (!ok) {
        fs::remove(temporary, ec);
        return false;
    }
    syncFolder(target.parent_path());
    return true;
}

std::string timeTag() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

}  // namespace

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

LocalStore::LocalStore(fs::path folder, std::string name)
    : folder_(std::move(folder)), name_(std::move(name)) {
    if (!isValidName(name_)) {
        throw std::invalid_argument("LocalStore: not a plain store name");
    }
    file_ = folder_ / (name_ + ".json");
    load();
}

fs::path LocalStore::previousFile() const {
    return folder_ / (name_ + ".previous.json");
}

fs::path LocalStore::sideName(const std::string& tag) const {
    for (int n = 0;; ++n) {
        std::string candidate = name_ + "." + tag;
        if (n > 0) {
            // Appended in two steps: GCC 12 at -O3 warns (-Wrestrict) on `"-" + to_string(n)`.
            candidate += '-';
            candidate += std::to_string(n);
        }
        candidate += ".json";
        std::error_code ec;
        if (!fs::exists(folder_ / candidate, ec) && !ec) {
            return folder_ / candidate;
        }
    }
}

void LocalStore::load() {
    std::error_code ec;
    if (!fs::exists(file_, ec)) {
        if (ec) {
            loadError_ = "the store file cannot be examined";
            writable_ = false;
        }
        return;
    }
    std::ifstream in(file_, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    if (!in.good() && !in.eof()) {
        setAside("the store file cannot be read");
        return;
    }
    auto parsed = nlohmann::json::parse(bytes.str(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        setAside("the store file is not a JSON object");
        return;
    }
    data_ = std::move(parsed);
    lastGood_ = bytes.str();
}

void LocalStore::setAside(const std::string& reason) {
    loadError_ = reason;
    data_ = nlohmann::json::object();
    lastGood_.reset();
    std::error_code ec;
    if (!fs::exists(file_, ec)) {
        return;
    }
    const fs::path target = sideName("rejected-" + timeTag());
    fs::rename(file_, target, ec);
    if (ec) {
        // Writing now would overwrite the only copy of what the player had.
        writable_ = false;
        return;
    }
    syncFolder(folder_);
    setAsideFile_ = target;
}

bool LocalStore::flush() {
    if (!writable_) {
        return false;
    }
    std::error_code ec;
    fs::create_directories(folder_, ec);
    const std::string bytes = data_.dump(2) + "\n";
    if (lastGood_ && *lastGood_ != bytes) {
        writeAtomically(previousFile(), *lastGood_);
    }
    if (!writeAtomically(file_, bytes)) {
        return false;
    }
    lastGood_ = bytes;
    return true;
}

}  // namespace platform::services
