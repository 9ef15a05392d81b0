#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform::sdl {

// The game's own files that cannot be found at all, checked before the window opens: without
// its asset folder (pictures, sounds, texts) or its fonts the game could show only a black
// window with raw keys or blank labels. report() says what is missing and where the game
// looked, in the log and in a message box, and main() then ends with a failure status.
//
// The message is in the player's language but written here, not in the locale files: those
// live in the asset folder that may be the very thing missing.
class MissingFiles {
  public:
    struct Font {
        std::vector<std::filesystem::path> places;  // looked at, in order
        std::string reason;                         // why the file found did not open
    };

    // Takes the first of `assetFolders` that is a folder (as AssetLocator does) and checks that
    // both fonts that go with it open (FontLibrary::filesFor).
    static MissingFiles check(const std::vector<std::filesystem::path>& assetFolders);

    bool any() const { return !assetFolders.empty() || !fonts.empty(); }
    // For the player: Russian for a language code "ru", else English.
    std::string message(std::string_view languageCode) const;
    // A log line for each missing thing, then the message box (which needs no window).
    void report(std::string_view languageCode) const;

    std::vector<std::filesystem::path> assetFolders;  // every one looked in, when none is there
    std::vector<Font> fonts;                          // the faces that cannot be opened
};

}  // namespace platform::sdl
