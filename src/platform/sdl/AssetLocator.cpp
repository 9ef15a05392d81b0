/*
 * Finds the asset folder relative to the executable and maps checked ids to files under it. The
 * static functions build a list of candidate folders and pick the first that exists; an instance
 * keeps one root and asks the disk at each lookup, caching nothing. Every lookup passes the id
 * through isValidId() before joining it to the root. The file checks use the error_code overloads,
 * so a path that cannot be examined counts as absent instead of throwing.
 */
#include "platform/sdl/AssetLocator.h"

#include <SDL.h>

#include <cstdio>
#include <system_error>

namespace platform::sdl {

namespace fs = std::filesystem;

AssetLocator::AssetLocator(fs::path root) : root_(std::move(root)) {}

namespace {
fs::path executableFolder() {
    fs::path folder;
    // SDL allocates this string, so it is freed once copied. A null leaves the folder empty, which
    // the callers read as an unknown location.
    if (char* base = SDL_GetBasePath()) {
        folder = base;
        SDL_free(base);
    }
    return folder;
}

// The source tree's assets serve the programs of the build tree (the game, tests, tools); an
// installed game runs from its own tree alone, never from a developer's checkout.
fs::path sourceAssetsFor(const fs::path& executableFolder) {
    if (executableFolder.empty()) {
        return VELLODRIM_ASSET_DIR;
    }
    std::error_code ec;
    // Both paths are resolved first so that symlinks do not hide a match. For a build folder /b,
    // an executable in /b/bin gives "bin" and counts as inside; one in /usr/bin gives "../usr/bin"
    // and does not.
    const auto inBuild = fs::weakly_canonical(executableFolder, ec)
                             .lexically_relative(fs::weakly_canonical(VELLODRIM_BUILD_DIR, ec));
    return !inBuild.empty() && *inBuild.begin() != ".." ? fs::path(VELLODRIM_ASSET_DIR)
                                                        : fs::path();
}
}  // namespace

fs::path AssetLocator::defaultRoot() {
    const auto folder = executableFolder();
    return rootFor(folder, sourceAssetsFor(folder));
}

std::vector<fs::path> AssetLocator::searchFolders() {
    const auto folder = executableFolder();
    return foldersFor(folder, sourceAssetsFor(folder));
}

std::vector<fs::path> AssetLocator::foldersFor(const fs::path& executableFolder,
                                               const fs::path& fallback) {
    std::vector<fs::path> folders;
    if (!executableFolder.empty()) {
        folders = {(executableFolder / "assets").lexically_normal(),
                   (executableFolder / VELLODRIM_INSTALLED_ASSETS_FROM_BIN).lexically_normal()};
    }
    if (!fallback.empty()) {
        folders.push_back(fallback);
    }
    return folders;
}

fs::path AssetLocator::rootFor(const fs::path& executableFolder, const fs::path& fallback) {
    return rootAmong(foldersFor(executableFolder, fallback));
}

fs::path AssetLocator::rootAmong(const std::vector<fs::path>& folders) {
    std::error_code ec;
    for (const fs::path& candidate : folders) {
        if (fs::is_directory(candidate, ec)) {
            return candidate;
        }
    }
    return folders.empty() ? fs::path() : folders.back();
}

bool AssetLocator::isValidId(std::string_view id) {
    // A leading slash would make the id absolute, and joining an absolute path with operator/
    // discards root_.
    if (id.empty() || id.front() == '/' || id.back() == '/') {
        return false;
    }
    std::size_t start = 0;
    while (start <= id.size()) {
        const auto slash = id.find('/', start);
        // For "a/b" the first part is "a" and start moves to 2; the next search finds no slash, so
        // the part is the rest and the loop ends. "a//b" fails on its empty middle part.
        const auto part =
            id.substr(start, slash == std::string_view::npos ? id.npos : slash - start);
        if (part.empty() || part == "." || part == "..") {
            return false;
        }
        for (char c : part) {
            const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                            (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
            if (!ok) {
                return false;
            }
        }
        if (slash == std::string_view::npos) {
            break;
        }
        start = slash + 1;
    }
    return true;
}

std::optional<fs::path> AssetLocator::withExtension(std::string_view id,
                                                    std::initializer_list<const char*> exts) const {
    if (!isValidId(id)) {
        return std::nullopt;
    }
    std::error_code ec;
    for (const char* ext : exts) {
        // The extension is appended, not substituted, so an id with a dot such as "a.b" becomes
        // "a.b.svg". The order of exts decides which file wins when several exist.
        fs::path p = root_ / (std::string(id) + ext);
        if (fs::is_regular_file(p, ec)) {
            return p;
        }
    }
    return std::nullopt;
}

std::optional<fs::path> AssetLocator::image(std::string_view id) const {
    // A single file wins over a clip folder of the same id.
    if (auto p = withExtension(id, {".svg", ".png"})) {
        return p;
    }
    auto clip = clipFrames(id);
    if (!clip.empty()) {
        return clip.front();
    }
    return std::nullopt;
}

std::vector<fs::path> AssetLocator::clipFrames(std::string_view id) const {
    std::vector<fs::path> out;
    if (!isValidId(id)) {
        return out;
    }
    const fs::path folder = root_ / std::string(id);
    std::error_code ec;
    // The bound keeps numbers to three digits, which fit the buffer: 7 becomes "07" and 123 stays
    // "123". Each frame picks .svg before .png by itself, so one clip may mix both.
    for (int i = 0; i < 1000; ++i) {
        char name[8];
        std::snprintf(name, sizeof name, "%02d", i);
        fs::path svg = folder / (std::string(name) + ".svg");
        fs::path png = folder / (std::string(name) + ".png");
        if (fs::is_regular_file(svg, ec)) {
            out.push_back(svg);
        } else if (fs::is_regular_file(png, ec)) {
            out.push_back(png);
        } else {
            break;  // frames are numbered without gaps
        }
    }
    return out;
}

std::optional<fs::path> AssetLocator::sound(std::string_view id) const {
    return withExtension(id, {".wav"});
}

}  // namespace platform::sdl
