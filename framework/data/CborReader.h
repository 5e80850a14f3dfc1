#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace Quorix::Framework {

// Reads a block file's CBOR into JSON values with a cap on nesting. The library's own reader recurses
// once per nested array or map, so a file of a few kilobytes of 0x81 bytes would overflow the stack;
// this one stops at `maxDepth` levels and calls such a file unreadable instead.
class CborReader {
public:
    // Saved blocks nest a few levels (block, list, entry, field); a file deeper than this is not ours.
    static constexpr int kMaxDepth = 16;

    // The value, or a discarded value with the reason in `error` when the bytes are not one complete
    // CBOR value or nest deeper than `maxDepth`.
    static nlohmann::json Parse(std::string_view bytes, std::string& error, int maxDepth = kMaxDepth);
};

}  // namespace Quorix::Framework
