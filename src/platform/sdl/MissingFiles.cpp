/*
 * Checks the asset folder and the fonts, and turns what failed into log lines and a text for the
 * player. check() fills the two lists, message() builds the text from one of two language tables,
 * and report() sends both out. A list that is empty leaves its section out of the text and the
 * log.
 */
#include "platform/sdl/MissingFiles.h"

#include "BuildSettings.h"
#include "platform/sdl/AssetLocator.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/SdlLog.h"

namespace platform::sdl {

namespace fs = std::filesystem;

namespace {

// Each text that takes a name, a path list or a reason is in two parts around it.
struct Words {
    // The two tables below fill these fields by position, so a field added or moved here must
    // change in both of them.
    const char* beforeName;
    const char* cannotStart;
    const char* assetsLookedIn;
    const char* fontLookedIn;
    const char* fontLookedInEnd;
    const char* installAgain;
};

constexpr Words ENGLISH{
    "",
    " cannot start: some of its own files are missing or damaged.\n",
    "\nIt looked for its pictures, sounds and texts in:\n",
    "\nIt cannot open its font ",
    ", looked for in this order:\n",
    "\nInstalling the game again should bring them back.",
};

constexpr Words RUSSIAN{
    "Игра ",
    " не может запуститься: её файлов не хватает или они повреждены.\n",
    "\nКартинки, звуки и тексты игра искала здесь:\n",
    "\nИгра не может открыть шрифт ",
    "; она ищет его по порядку здесь:\n",
    "\nПереустановите игру, чтобы вернуть их.",
};

std::string joined(const std::vector<fs::path>& paths) {
    std::string out;
    for (const auto& p : paths) {
        out += (out.empty() ? "" : ", ") + p.string();
    }
    return out;
}

}  // namespace

MissingFiles MissingFiles::check(const std::vector<fs::path>& assetFolders) {
    MissingFiles missing;
    // Without an asset folder, the fonts are still looked for beside the folder the game would
    // have used last.
    const fs::path assetRoot = AssetLocator::rootAmong(assetFolders);
    // With an error code the test does not throw; a folder that cannot be examined counts as
    // missing.
    std::error_code ec;
    if (!fs::is_directory(assetRoot, ec)) {
        missing.assetFolders = assetFolders;
    }
    FontLibrary fonts(FontLibrary::filesFor(assetRoot));
    for (const auto face : {FontLibrary::Face::DISPLAY, FontLibrary::Face::TEXT}) {
        // An empty reason means that the face opened.
        if (auto reason = fonts.openError(face); !reason.empty()) {
            missing.fonts.push_back({FontLibrary::placesFor(assetRoot, face), std::move(reason)});
        }
    }
    return missing;
}

std::string MissingFiles::message(std::string_view languageCode) const {
    // Only the first two characters count, so "ru-RU" and "ru_RU" also choose Russian. A shorter
    // or empty code is fine for substr() and gives English.
    const Words& words = languageCode.substr(0, 2) == "ru" ? RUSSIAN : ENGLISH;
    std::string text = words.beforeName;
    text += build_settings::APPLICATION_NAME;
    text += words.cannotStart;
    auto list = [&text](const std::vector<fs::path>& paths) {
        for (const auto& p : paths) {
            text += "    " + p.string() + "\n";
        }
    };
    if (!assetFolders.empty()) {
        text += words.assetsLookedIn;
        list(assetFolders);
    }
    for (const auto& font : fonts) {
        text += words.fontLookedIn;
        // The name shown is taken from the last place, so `places` must hold at least one path.
        text += font.places.back().filename().string() + " (" + font.reason + ")";
        text += words.fontLookedInEnd;
        list(font.places);
    }
    text += words.installAgain;
    return text;
}

// Does not ask any() itself: called with nothing missing, it would still show the box. The log
// lines go out before the box.
void MissingFiles::report(std::string_view languageCode) const {
    if (!assetFolders.empty()) {
        SdlLog::error("No assets folder; looked in " + joined(assetFolders));
    }
    for (const auto& font : fonts) {
        SdlLog::error("No font " + font.places.back().filename().string() + " that opens (" +
                      font.reason + "); looked in " + joined(font.places));
    }
    SdlLog::errorBox(build_settings::APPLICATION_NAME, message(languageCode));
}

}  // namespace platform::sdl
