#pragma once

#include <string>
#include <string_view>

#include "services/analytics/KeyValues.h"

namespace Quorix::Sdk {

// The query text of a log-server request: the pairs of a flat key-value list in first-seen key order
// (a repeated key takes the later value), each value typed by its prefix ("_i3", "_bTrue", "_I1;2;3",
// "_Sa;b", a plain escaped text). Numbers are written in the shortest form that reads back the same.
class LogQuery {
public:
    LogQuery() = delete;

    // A trailing key without a value is dropped.
    static std::string Build(const KeyValues& keyValues);
    // Percent-escapes every byte but letters, digits and "-._~".
    static std::string Escape(std::string_view text);
    // A key as text: a text as it is, a number in decimal.
    static std::string KeyText(const LogValue& key);
    static std::string ValueText(const LogValue& value);
};

}  // namespace Quorix::Sdk
