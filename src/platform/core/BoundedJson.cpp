/*
 * Parses JSON text under a depth limit and reads files under a size limit as well. parse() goes
 * over the text twice: DepthCheck first looks for syntax errors and excess nesting, and only a
 * text that passes is built into a value. readFile() examines and reads the file through one
 * descriptor, then hands the bytes to parse(). The failures it detects come back as a state and a
 * problem text.
 */
#include "platform/core/BoundedJson.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace platform {

namespace {

using nlohmann::json;

// Walks the text without building anything and stops at the first container that opens deeper
// than the limit, or at the first syntax error.
class DepthCheck final : public nlohmann::json_sax<json> {
  public:
    explicit DepthCheck(int maxDepth) : maxDepth_(maxDepth) {}

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return open(); }
    bool key(string_t&) override { return true; }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception& error) override {
        problem = "not JSON (byte " + std::to_string(position) + "): " + error.what();
        return false;
    }

    std::string problem;

  private:
    // The root container counts as level 1. With a limit of 2, "[[1]]" passes, while the third
    // bracket of "[[[1]]]" raises depth_ to 3, and returning false makes the parser stop there.
    bool open() {
        if (++depth_ > maxDepth_) {
            problem = "nested deeper than " + std::to_string(maxDepth_) + " levels";
            return false;
        }
        return true;
    }
    bool close() {
        --depth_;
        return true;
    }

    int maxDepth_;
    int depth_ = 0;
};

std::string systemError(int error) {
    return std::strerror(error);
}

}  // namespace

BoundedJson::Parsed BoundedJson::parse(std::string_view text, int maxDepth) {
    Parsed result;
    DepthCheck check(maxDepth);
    if (!json::sax_parse(text, &check) || !check.problem.empty()) {
        result.value = json(json::value_t::discarded);
        // ok() tests only for an empty problem, so a failure must never leave it empty.
        result.problem = check.problem.empty() ? "not JSON" : check.problem;
        return result;
    }
    // Known to be well formed and shallow: this cannot fail.
    result.value = json::parse(text, nullptr, false);
    return result;
}

BoundedJson::FileContents BoundedJson::readFile(const std::filesystem::path& file,
                                                std::size_t maxBytes, int maxDepth) {
    FileContents contents;
    // Each failure goes through here, so an UNUSABLE result carries a reason and no leftover
    // bytes.
    auto unusable = [&contents](std::string problem) {
        contents.state = FileContents::State::UNUSABLE;
        contents.problem = std::move(problem);
        contents.bytes.clear();
        return contents;
    };
    // Not blocking: a pipe or a device in the file's place must not hang the start.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        // contents still has its initial state, MISSING, at this point.
        if (errno == ENOENT || errno == ENOTDIR) {
            return contents;
        }
        return unusable("cannot be opened: " + systemError(errno));
    }
    struct stat info {};
    // Examines the open descriptor rather than the path, so the checks apply to the very file that
    // is read even if the path is replaced meanwhile.
    if (::fstat(fd, &info) != 0) {
        // close() may overwrite errno, so it is saved first.
        const int error = errno;
        ::close(fd);
        return unusable("cannot be examined: " + systemError(error));
    }
    // A directory can be opened read-only, so it gets this far and is turned away here.
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return unusable("is not a regular file");
    }
    const std::string tooLarge = "is larger than " + std::to_string(maxBytes) + " bytes";
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        ::close(fd);
        return unusable(tooLarge);
    }
    // Reads on past the size it had, in case it grew since, but never past one byte over the cap.
    contents.bytes.resize(static_cast<std::size_t>(info.st_size) + 1);
    // The spare byte lets an unchanged file finish without growing the buffer: 10 bytes go into
    // 11, and the next read returns 0. If the file has grown and maxBytes is 16, a full buffer of
    // 11 becomes min(17, 22) = 17, and filling that proves the file is over the cap.
    std::size_t got = 0;
    for (;;) {
        if (got == contents.bytes.size()) {
            if (got > maxBytes) {
                break;
            }
            contents.bytes.resize(std::min(maxBytes + 1, 2 * got));
        }
        const ssize_t n = ::read(fd, contents.bytes.data() + got, contents.bytes.size() - got);
        // A signal interrupted the call before any data arrived, so nothing is lost by repeating
        // it.
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            return unusable("cannot be read: " + systemError(error));
        }
        if (n == 0) {
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    // Catches a file that passed the size check and then grew.
    if (got > maxBytes) {
        return unusable(tooLarge);
    }
    contents.bytes.resize(got);
    auto parsed = parse(contents.bytes, maxDepth);
    // An empty file is not valid JSON, so it ends up UNUSABLE here, not MISSING.
    if (!parsed.ok()) {
        return unusable("is " + parsed.problem);
    }
    contents.state = FileContents::State::READ;
    contents.value = std::move(parsed.value);
    return contents;
}

}  // namespace platform
