#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace Quorix::Sdk {

// One value of a logging call's key-value list.
using LogValue =
    std::variant<int, float, bool, std::int64_t, double, std::string, std::vector<int>, std::vector<float>,
                 std::vector<bool>, std::vector<std::int64_t>, std::vector<double>, std::vector<std::string>>;

// A flat list of alternating keys (texts) and values that a logging call appends to its record.
using KeyValues = std::vector<LogValue>;

}  // namespace Quorix::Sdk
