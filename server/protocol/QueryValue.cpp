/*
 * Turns one raw query value into JSON by the letter after a leading underscore. Decode picks the
 * type and the point at which escapes are undone, then has Scalar read the value, or each list
 * element in turn. One element that fails makes the whole list fail. A value without a known type
 * letter is read as text with nothing cut off.
 */
#include "server/protocol/QueryValue.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "server/protocol/QueryString.h"

namespace Server {
namespace {

using nlohmann::json;

std::optional<json> Scalar(char type, std::string_view text) {
    switch (type) {
        case 'i':
        case 'l': {
            std::int64_t value = 0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
            // from_chars stops at the first character it can't use, so the end is checked too:
            // "12x" would otherwise read as 12.
            if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
            // Both integer types are read as 64 bits and only "i" is held to 32, so "_i2147483648"
            // fails where "_l2147483648" passes.
            if (type == 'i' && (value < INT32_MIN || value > INT32_MAX)) return std::nullopt;
            return json(value);
        }
        case 'f':
        case 'd': {
            double value = 0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
            // from_chars also reads "inf" and "nan", which JSON has no number for.
            if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
                return std::nullopt;
            return json(value);
        }
        case 'b':
            if (text == "True" || text == "true") return json(true);
            if (text == "False" || text == "false") return json(false);
            return std::nullopt;
        case 's': {
            auto decoded = QueryString::Decode(text);
            if (!decoded) return std::nullopt;
            return json(std::move(*decoded));
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<json> QueryValue::Decode(std::string_view raw) {
    if (raw.size() >= 2 && raw[0] == '_') {
        const char type = raw[1];
        // Numbers go unescaped, but a proxy may have escaped them (or a list's ";") on the way.
        const std::optional<std::string> decoded = type == 'S' ? std::string(raw.substr(2)) : QueryString::Decode(raw.substr(2));
        if (!decoded) return std::nullopt;
        const std::string_view body = *decoded;
        if (type == 'i' || type == 'f' || type == 'b' || type == 'l' || type == 'd') return Scalar(type, body);
        if (type == 'I' || type == 'F' || type == 'B' || type == 'L' || type == 'D' || type == 'S') {
            json list = json::array();
            // Without this, "_I" would fail on an empty number and "_S" would give one empty text
            // instead of an empty list.
            if (body.empty()) return list;
            const char element = type == 'S' ? 's' : char(type - 'A' + 'a');
            std::string_view rest = body;
            for (;;) {
                const auto semi = rest.find(';');
                // "_Sa%3Bb;c" gives "a;b" and "c", because the cut comes before the unescaping.
                auto value = Scalar(element, rest.substr(0, semi));
                if (!value) return std::nullopt;
                list.push_back(std::move(*value));
                if (semi == std::string_view::npos) break;
                rest.remove_prefix(semi + 1);
            }
            return list;
        }
    }
    return Scalar('s', raw);
}

}  // namespace Server
