/*
 * Replaces whole files by way of a temporary neighbour, reads them back whole and renames unusable
 * ones. Both write and moveAside finish by syncing the containing folder, because a new name is
 * durable only once its folder has reached the disk. Failures come back as values, false with
 * errno's text or an empty optional.
 */
#include "platform/services/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>

namespace platform::services {

namespace {

// write may take fewer bytes than it was offered, so the loop goes on from there: if 4096 of 10000
// are taken, the next call offers 5904 from offset 4096. A call interrupted by a signal is
// repeated, and empty content succeeds without any call.
bool writeAll(int fd, const std::string& content) {
    std::size_t done = 0;
    while (done < content.size()) {
        const auto n = ::write(fd, content.data() + done, content.size() - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Best effort: a folder that cannot be opened is passed over, and the callers still report
// success.
void syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

std::string timeStamp() {
    const auto t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%dT%H%M%SZ", &tm);
    return buffer;
}

}  // namespace

bool AtomicFile::write(const std::filesystem::path& file, const std::string& content,
                       std::string* error) {
    auto fail = [&](const std::string& what) {
        if (error) {
            *error = what + ": " + std::strerror(errno);
        }
        return false;
    };
    // This error is not looked at, since a folder that could not be made shows up as a failing
    // open below.
    std::error_code ec;
    const auto folder =
        file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
    std::filesystem::create_directories(folder, ec);
    auto temporary = file;
    temporary += ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return fail("cannot create " + temporary.string());
    }
    if (!writeAll(fd, content) || ::fsync(fd) != 0) {
        // close and remove can overwrite errno, which fail turns into the message.
        const int saved = errno;
        ::close(fd);
        std::filesystem::remove(temporary, ec);
        errno = saved;
        return fail("cannot write " + temporary.string());
    }
    ::close(fd);
    if (std::rename(temporary.c_str(), file.c_str()) != 0) {
        const int saved = errno;
        std::filesystem::remove(temporary, ec);
        errno = saved;
        return fail("cannot replace " + file.string());
    }
    syncFolder(folder);
    return true;
}

std::optional<std::filesystem::path> AtomicFile::moveAside(const std::filesystem::path& file) {
    const auto stamp = timeStamp();
    std::error_code ec;
    // The first try has no number, then come "-1" to "-999". The exists test only saves a call: a
    // name taken just after it makes link fail with EEXIST, and the loop moves on.
    for (int n = 0; n < 1000; ++n) {
        auto target = file;
        target += ".damaged-" + stamp + (n ? "-" + std::to_string(n) : "");
        if (std::filesystem::exists(target, ec)) {
            continue;
        }
        // link + unlink never replaces an existing name, unlike rename.
        if (::link(file.c_str(), target.c_str()) == 0) {
            ::unlink(file.c_str());
            syncFolder(file.parent_path());
            return target;
        }
        if (errno != EEXIST) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// An empty file gives an empty string; no value means that opening or reading failed.
std::optional<std::string> AtomicFile::read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) {
        return std::nullopt;
    }
    return content.str();
}

}  // namespace platform::services
