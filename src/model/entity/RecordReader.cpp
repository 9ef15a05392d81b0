/*
 * Reads single fields from a JSON record without throwing over an absent key or a value of another
 * type, falling back to zero, false or no text. The typed readers go through one lookup that
 * yields null when there is nothing to read.
 */
#include "model/entity/RecordReader.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/core/SaturatingInt.h"

namespace vellodrim {

namespace {
constexpr double INT_MIN_D = std::numeric_limits<int>::min();
constexpr double INT_MAX_D = std::numeric_limits<int>::max();
}  // namespace

// The pointer leads into the record itself, so it must not outlive the record or a change to it. A
// field holding JSON null is still found; only an absent key gives nullptr.
const nlohmann::json* RecordReader::field(const nlohmann::json& record, const char* key) {
    if (!record.is_object()) {
        return nullptr;
    }
    auto it = record.find(key);
    return it == record.end() ? nullptr : &*it;
}

int RecordReader::intField(const nlohmann::json& record, const char* key) {
    const auto* value = field(record, key);
    if (!value || !value->is_number()) {
        return 0;
    }
    // The library counts unsigned numbers as integers too, so this case must come first: read as
    // int64, a value above that type's range would turn negative.
    if (value->is_number_unsigned()) {
        const auto u = value->get<std::uint64_t>();
        return u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                   ? std::numeric_limits<int>::max()
                   : static_cast<int>(u);
    }
    if (value->is_number_integer()) {
        return platform::SaturatingInt::fromWide(value->get<std::int64_t>());
    }
    const double d = std::trunc(value->get<double>());
    // NaN fails both comparisons below and would reach the cast. The limits are tested before
    // casting because converting an out-of-range double to int is undefined; 2.9 becomes 2, and
    // 1e12 becomes the largest int.
    if (std::isnan(d)) {
        return 0;
    }
    if (d <= INT_MIN_D) {
        return std::numeric_limits<int>::min();
    }
    if (d >= INT_MAX_D) {
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(d);
}

bool RecordReader::boolField(const nlohmann::json& record, const char* key) {
    const auto* value = field(record, key);
    return value && value->is_boolean() && value->get<bool>();
}

std::optional<std::string> RecordReader::textField(const nlohmann::json& record, const char* key) {
    const auto* value = field(record, key);
    if (!value || !value->is_string()) {
        return std::nullopt;
    }
    return value->get<std::string>();
}

}  // namespace vellodrim
