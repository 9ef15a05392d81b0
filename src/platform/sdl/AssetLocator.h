#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::sdl {

// Turns asset ids ("images/monsters/monster_01", "clips/magic") into files below the asset
// folder. A picture is <id>.svg or <id>.png, a clip is the folder <id>/ of frames 00.svg,
// 01.svg, ... (or .png), a sound <id>.wav. Ids are relative paths of plain names; anything
// else (absolute, "..", odd characters) resolves to nothing, like a missing file.
class AssetLocator {
  public:
    explicit AssetLocator(std::filesystem::path root);

    // rootFor() the running executable's folder, falling back to the source tree's folder the
    // build was made from when the executable lies in the build tree (or SDL cannot say where
    // it lies).
    static std::filesystem::path defaultRoot();
    // The folders defaultRoot() looks at, in order.
    static std::vector<std::filesystem::path> searchFolders();
    // The asset folder of an executable in `executableFolder`: rootAmong(foldersFor()).
    static std::filesystem::path rootFor(const std::filesystem::path& executableFolder,
                                         const std::filesystem::path& fallback);
    // The first of `folders` that is a folder, else the last of them (which is then missing),
    // else an empty path.
    static std::filesystem::path rootAmong(const std::vector<std::filesystem::path>& folders);
    // The folder "assets" beside the executable, share/vellodrim/assets of the tree it is
    // installed in (../share/vellodrim/assets from bin/), then `fallback` unless it is empty.
    static std::vector<std::filesystem::path> foldersFor(
        const std::filesystem::path& executableFolder, const std::filesystem::path& fallback);

    const std::filesystem::path& root() const { return root_; }

    static bool isValidId(std::string_view id);
    // The picture's file, or the first frame of a clip of that id.
    std::optional<std::filesystem::path> image(std::string_view id) const;
    // The frames of the clip folder <id>/ in order (00, 01, ... without gaps).
    std::vector<std::filesystem::path> clipFrames(std::string_view id) const;
    std::optional<std::filesystem::path> sound(std::string_view id) const;

  private:
    std::optional<std::filesystem::path> withExtension(
        std::string_view id, std::initializer_list<const char*> exts) const;
    std::filesystem::path root_;
};

}  // namespace platform::sdl
