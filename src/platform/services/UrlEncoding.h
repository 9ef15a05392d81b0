#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::services {

using QueryParameters = std::vector<std::pair<std::string, std::string>>;

// Percent-encodes everything but letters, digits and "-._~" (for a path or a mailto field).
std::string percentEncode(std::string_view text);

// application/x-www-form-urlencoded, in the order given: "a=1&b=x+y".
std::string formEncode(const QueryParameters& parameters);

// True for an absolute http, https or mailto address without blanks or control characters:
// the only addresses the game ever hands to the system.
bool isOpenableUrl(std::string_view url);

}  // namespace platform::services
