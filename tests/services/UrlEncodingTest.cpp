/*
 * Checks the text encoders and the filter for addresses that may be opened, using plain input and
 * output pairs.
 */
#include <gtest/gtest.h>

#include "platform/services/UrlEncoding.h"

using namespace platform::services;

TEST(UrlEncoding, PercentAndFormEncoding) {
    EXPECT_EQ(percentEncode("air.com.x-y_z~1"), "air.com.x-y_z~1");
    // Encoding works on UTF-8 bytes, so "é" becomes two escapes, %C3%A9.
    EXPECT_EQ(percentEncode("a b&c=d/é"), "a%20b%26c%3Dd%2F%C3%A9");
    // A literal "+" must become %2B, because a bare one stands for a space.
    EXPECT_EQ(formEncode({{"b", "x y"}, {"a", "1+1"}, {"k&", "="}}), "b=x+y&a=1%2B1&k%26=%3D");
    EXPECT_EQ(formEncode({}), "");
}

TEST(UrlEncoding, OnlyHttpHttpsAndMailtoAddressesCanBeOpened) {
    const std::pair<const char*, bool> cases[] = {
        {"http://example.com/", true},
        {"HTTPS://example.com/games?id=a.b", true},
        {"mailto:?subject=a&body=b", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"example.com", false},
        {"https:///path-only", false},
        {"http:example.com", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--flag", false},
        {"", false},
        {"ftp://example.com/", false},
    };
    // The scheme's case is ignored, but http and https need "//" and a host, and spaces or line
    // breaks are refused.
    for (const auto& [url, allowed] : cases) {
        EXPECT_EQ(isOpenableUrl(url), allowed) << url;
    }
}
