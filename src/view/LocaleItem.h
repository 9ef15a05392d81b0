#pragma once

#include <string>

namespace vellodrim {

// A language the start page offers: the resource bundles' locale code and its flag picture.
struct LocaleItem {
    std::string code;
    std::string flag;

    friend bool operator==(const LocaleItem&, const LocaleItem&) = default;
};

}  // namespace vellodrim
