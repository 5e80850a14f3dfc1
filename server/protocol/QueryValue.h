#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace Server {

// One typed query value of the log protocol turned into JSON: "_i12" an integer, "_f1.5" and
// "_d1.5" numbers, "_bTrue" a bool, "_l…" an integer, "_I1;2;3" and the other capital prefixes lists
// of their type, "_Sa;b" a list of texts (each escaped on its own), anything else an escaped text.
class QueryValue {
public:
    QueryValue() = delete;

    // Nothing when a typed value does not read as its type (or a number is not finite).
    static std::optional<nlohmann::json> Decode(std::string_view raw);
};

}  // namespace Server
