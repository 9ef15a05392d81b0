#pragma once

#include <cstddef>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace platform {

// Reads JSON that comes from outside the game (a file it keeps, a server's reply) within
// bounds, so that no input can exhaust the stack or the memory: a file's size is checked before
// it is read, and the nesting depth while the text is parsed, before any value is built. A value
// that passes holds at most MAX_DEPTH levels, so whatever walks it afterwards (checks, copies,
// writing it out) stays shallow too.
class BoundedJson {
  public:
    // A real save is a few KB.
    static constexpr std::size_t MAX_FILE_BYTES = 1024 * 1024;
    // The game's own documents are four levels deep.
    static constexpr int MAX_DEPTH = 64;

    struct Parsed {
        nlohmann::json value;  // discarded unless ok()
        std::string problem;   // why the text cannot be used; empty when it parsed
        bool ok() const { return problem.empty(); }
    };
    static Parsed parse(std::string_view text, int maxDepth = MAX_DEPTH);

    struct FileContents {
        enum class State { MISSING, READ, UNUSABLE };
        State state = State::MISSING;
        std::string bytes;     // READ: the file's bytes
        nlohmann::json value;  // READ: the parsed document
        std::string problem;   // UNUSABLE: why
    };
    // A missing file (or a folder on the way that is not one) is MISSING; anything that is not a
    // regular file, is larger than maxBytes, cannot be read or does not parse is UNUSABLE.
    static FileContents readFile(const std::filesystem::path& file,
                                 std::size_t maxBytes = MAX_FILE_BYTES, int maxDepth = MAX_DEPTH);
};

}  // namespace platform
