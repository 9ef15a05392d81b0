#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace vellodrim {

// Reads fields of a plain stored record the way the typed objects are rebuilt from it: a
// number is cut toward zero and kept within the int range, a missing or non-number field
// reads as 0, a missing or non-text field as no text.
class RecordReader {
  public:
    static int intField(const nlohmann::json& record, const char* key);
    static bool boolField(const nlohmann::json& record, const char* key);
    static std::optional<std::string> textField(const nlohmann::json& record, const char* key);
    static const nlohmann::json* field(const nlohmann::json& record, const char* key);
};

}  // namespace vellodrim
