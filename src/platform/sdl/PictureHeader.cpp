/*
 * Finds a picture's size by searching text or reading fixed offsets, without decoding pixels.
 * svgSize() cuts out the root tag, looks up its attributes with attribute() and converts them with
 * length(), turning to the viewBox only when width and height are both absent. pngSize() checks
 * the leading bytes and then reads two big-endian numbers. Whatever does not fit ends as nullopt.
 */
#include "platform/sdl/PictureHeader.h"

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace platform::sdl {

namespace {
// The value of attribute `name` in the tag `tag`, or nullopt.
std::optional<std::string_view> attribute(std::string_view tag, std::string_view name) {
    std::size_t at = 0;
    while ((at = tag.find(name, at)) != std::string_view::npos) {
        // A match must follow white space, or "width" would be found inside "stroke-width". A
        // rejected match moves the search on past it.
        const bool startsWord = at > 0 && std::isspace(static_cast<unsigned char>(tag[at - 1]));
        std::size_t i = at + name.size();
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) {
            ++i;
        }
        if (startsWord && i < tag.size() && tag[i] == '=') {
            ++i;
            while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) {
                ++i;
            }
            if (i < tag.size() && (tag[i] == '"' || tag[i] == '\'')) {
                const char quote = tag[i];
                const auto end = tag.find(quote, i + 1);
                if (end == std::string_view::npos) {
                    return std::nullopt;
                }
                return tag.substr(i + 1, end - i - 1);
            }
            return std::nullopt;
        }
        at += name.size();
    }
    return std::nullopt;
}

// A length in CSS pixels; nullopt for percentages, font-relative units and garbage.
std::optional<double> length(std::string_view text) {
    // strtod() needs a terminated string, which a string_view does not promise.
    const std::string s(text);
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    if (end == s.c_str() || !(v > 0)) {
        return std::nullopt;
    }
    // What follows the number is the unit: "36pt" leaves "pt" and gives 48, while "50%" leaves "%"
    // and falls through to nullopt. Case matters, so "PX" is not recognised.
    std::string unit(end);
    while (!unit.empty() && std::isspace(static_cast<unsigned char>(unit.back()))) {
        unit.pop_back();
    }
    if (unit.empty() || unit == "px") {
        return v;
    }
    if (unit == "pt") {
        return v * 96.0 / 72.0;
    }
    if (unit == "pc") {
        return v * 96.0 / 6.0;
    }
    if (unit == "mm") {
        return v * 96.0 / 25.4;
    }
    if (unit == "cm") {
        return v * 96.0 / 2.54;
    }
    if (unit == "in") {
        return v * 96.0;
    }
    return std::nullopt;
}

// The caller must make sure that four bytes are there from `at`. Going through unsigned char stops
// bytes of 0x80 and above from being sign-extended: 00 00 01 E0 gives 480.
std::uint32_t bigEndian(std::string_view b, std::size_t at) {
    return (std::uint32_t(static_cast<unsigned char>(b[at])) << 24) |
           (std::uint32_t(static_cast<unsigned char>(b[at + 1])) << 16) |
           (std::uint32_t(static_cast<unsigned char>(b[at + 2])) << 8) |
           std::uint32_t(static_cast<unsigned char>(b[at + 3]));
}
}  // namespace

std::optional<PictureHeader::Size> PictureHeader::svgSize(std::string_view document) {
    const auto open = document.find("<svg");
    if (open == std::string_view::npos) {
        return std::nullopt;
    }
    const auto close = document.find('>', open);
    if (close == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view tag = document.substr(open, close - open);
    const auto w = attribute(tag, "width");
    const auto h = attribute(tag, "height");
    if (w && h) {
        const auto width = length(*w);
        const auto height = length(*h);
        if (width && height) {
            return Size{*width, *height};
        }
        // Sizes that are given but cannot be converted, such as "100%", do not fall back to the
        // viewBox.
        return std::nullopt;
    }
    if (w || h) {
        return std::nullopt;  // one side from the viewBox's proportions: leave it to the decoder
    }
    const auto box = attribute(tag, "viewBox");
    if (!box) {
        return std::nullopt;
    }
    // Commas become spaces, which strtod() skips, so "0,0,480,800" and "0 0 480 800" both give 480
    // x 800.
    std::string numbers(*box);
    for (char& c : numbers) {
        if (c == ',') {
            c = ' ';
        }
    }
    const char* p = numbers.c_str();
    double v[4];
    for (double& x : v) {
        char* end = nullptr;
        x = std::strtod(p, &end);
        if (end == p) {
            return std::nullopt;
        }
        p = end;
    }
    if (!(v[2] > 0) || !(v[3] > 0)) {
        return std::nullopt;
    }
    return Size{v[2], v[3]};
}

std::optional<PictureHeader::Size> PictureHeader::pngSize(std::string_view bytes) {
    static constexpr std::string_view SIGNATURE("\x89PNG\r\n\x1a\n", 8);
    // The length is tested first: 24 bytes reach just to the end of the height, which takes up
    // bytes 20 to 23.
    if (bytes.size() < 24 || bytes.substr(0, 8) != SIGNATURE || bytes.substr(12, 4) != "IHDR") {
        return std::nullopt;
    }
    const std::uint32_t w = bigEndian(bytes, 16);
    const std::uint32_t h = bigEndian(bytes, 20);
    // A side may be at most 16777216; a larger one is treated as unreadable.
    if (w == 0 || h == 0 || w > (1u << 24) || h > (1u << 24)) {
        return std::nullopt;
    }
    return Size{static_cast<double>(w), static_cast<double>(h)};
}

}  // namespace platform::sdl
