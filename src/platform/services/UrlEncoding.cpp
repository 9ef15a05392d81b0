/*
 * Encodes text for addresses and decides which addresses may be opened. percentEncode() and
 * formEncode() share encode() and differ in how a space is written, while isOpenableUrl() only
 * inspects its input and changes nothing.
 */
#include "platform/services/UrlEncoding.h"

#include <cctype>

namespace platform::services {

namespace {

constexpr char HEX[] = "0123456789ABCDEF";

bool isUnreserved(unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~';
}

// Works byte by byte, so a UTF-8 character gives one escape per byte: "é" (C3 A9) becomes
// "%C3%A9".
std::string encode(std::string_view text, bool spaceAsPlus) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        // Through unsigned char, because a negative char would be invalid for isalnum() and would
        // index HEX wrongly.
        const auto c = static_cast<unsigned char>(ch);
        if (isUnreserved(c)) {
            out += ch;
        } else if (spaceAsPlus && c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += HEX[c >> 4];
            out += HEX[c & 0x0F];
        }
    }
    return out;
}

std::string lower(std::string_view text) {
    std::string out(text);
    for (auto& c : out) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

}  // namespace

std::string percentEncode(std::string_view text) {
    return encode(text, false);
}

std::string formEncode(const QueryParameters& parameters) {
    std::string out;
    for (const auto& [key, value] : parameters) {
        if (!out.empty()) {
            out += '&';
        }
        out += encode(key, true);
        out += '=';
        out += encode(value, true);
    }
    return out;
}

bool isOpenableUrl(std::string_view url) {
    for (char ch : url) {
        const auto c = static_cast<unsigned char>(ch);
        if (c <= 0x20 || c == 0x7F) {
            return false;
        }
    }
    const auto colon = url.find(':');
    if (colon == std::string_view::npos) {
        return false;
    }
    const auto scheme = lower(url.substr(0, colon));
    const auto rest = url.substr(colon + 1);
    if (scheme == "mailto") {
        return true;
    }
    if (scheme != "http" && scheme != "https") {
        return false;
    }
    // A host must follow "//".
    return rest.size() > 2 && rest.substr(0, 2) == "//" && rest[2] != '/';
}

}  // namespace platform::services
