#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Server {

// The query of a request target split into its pairs, in order, as the client sent them. Keys are
// percent-decoded; values are left raw, because a text list's elements are escaped one by one and
// must be split before they are decoded.
class QueryString {
public:
    using Pairs = std::vector<std::pair<std::string, std::string>>;

    QueryString() = delete;

    // Nothing when a key is empty or badly escaped, or there are more than `maxPairs` pairs.
    static std::optional<Pairs> Parse(std::string_view target, std::size_t maxPairs);
    // Nothing on a bad escape ("%" not followed by two hex digits) or an escaped NUL.
    static std::optional<std::string> Decode(std::string_view text);
};

}  // namespace Server
