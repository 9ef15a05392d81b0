#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace vellodrim {

// Decides whether a stored saved record can be loaded: right types, levels and stars in range,
// a personage that the game could have made. Anything else is damage or tampering, and the
// record is set aside rather than half loaded.
class SaveRecordValidator {
  public:
    // Why the record is unusable, or none when it is fine.
    static std::optional<std::string> check(const nlohmann::json& saveObject);
};

}  // namespace vellodrim
