/*
 * Reads the service configuration from a text asset, line by line, into a local copy that starts
 * from the defaults, and copies it to the shared instance after each line that passes. Init splits
 * and checks a line, Apply looks its key up through the field visitor, and the Convert overload
 * for that field's type parses the value. A field is written only when its whole text converts, so
 * a refused value leaves the copy as it was.
 */
#include "services/boot/QuorixConfig.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace Quorix::Sdk {
namespace {

// The result is a view into the caller's text, so that text must outlive it; blank text gives an
// empty view.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n\f\v";
    const auto first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// Texts convert as a JSON reader converts quoted numbers and quoted true / false.
bool Convert(std::string_view text, std::string& field) {
    field = text;
    return true;
}

// The whole text must be one number that fits an int: "1.5" stops at the dot and is refused.
// from_chars takes no leading plus, so "+5" loses it first.
bool Convert(std::string_view text, int& field) {
    if (text.starts_with('+')) text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return false;
    field = value;
    return true;
}

bool Convert(std::string_view text, float& field) {
    float value = 0.f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also reads "inf" and "nan" as floats, so the finite check is what keeps them out
    // of the fields.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return false;
    field = value;
    return true;
}

bool Convert(std::string_view text, bool& field) {
    // Only the text is lowered, so the words compared with must be lower case; "TRUE" matches
    // "true".
    const auto is = [text](std::string_view word) {
        return std::ranges::equal(text, word,
                                  [](char a, char b) { return std::tolower((unsigned char)a) == b; });
    };
    if (is("true"))
        field = true;
    else if (is("false"))
        field = false;
    else
        return false;
    return true;
}

// The argument only picks the overload for the field's type; its value is not read.
constexpr const char* TypeName(const std::string&) {
    return "text";
}
constexpr const char* TypeName(int) {
    return "whole number";
}
constexpr const char* TypeName(float) {
    return "number";
}
constexpr const char* TypeName(bool) {
    return "true or false";
}

enum class Applied { Done, UnknownKey, BadValue };

// Sets the field named `key`; on a bad value `expected` names the field's type.
Applied Apply(QuorixConfig& config, std::string_view key, std::string_view value, const char*& expected) {
    Applied result = Applied::UnknownKey;
    config.Fields([&](std::string_view name, auto& field) {
        // The visitor can't stop early, so once a field has matched, the remaining ones are passed
        // over here.
        if (result != Applied::UnknownKey || name != key) return;
        if (Convert(value, field)) {
            result = Applied::Done;
        } else {
            result = Applied::BadValue;
            expected = TypeName(field);
        }
    });
    return result;
}

}  // namespace

QuorixConfig& QuorixConfig::CONFIG() {
    static QuorixConfig s_config;
    return s_config;
}

bool QuorixConfig::Init() {
    using Engine::Log;
    Log::Info("QuorixConfig Init");
    const std::optional<std::string> text = Engine::Resources::LoadText(kResourcePath);
    if (!text || Trim(*text).empty()) {
        Log::Info("QuorixConfig: no service configuration; keeping the defaults");
        return true;
    }
    QuorixConfig config;
    std::set<std::string, std::less<>> seen;
    std::string_view rest = *text;
    for (int lineNumber = 1; !rest.empty(); ++lineNumber) {
        const auto newline = rest.find('\n');
        const std::string_view line = rest.substr(0, newline);
        // Without a newline this was the last line, and the emptied rest ends the loop.
        rest = newline == std::string_view::npos ? std::string_view{} : rest.substr(newline + 1);
        const std::string where = "QuorixConfig: line " + std::to_string(lineNumber) + ": ";

        const auto equals = std::ranges::count(line, '=');
        if (equals != 1) {
            if (!Trim(line).empty())
                Log::Warning(where + (equals == 0 ? "no \"=\"" : "more than one \"=\"") + "; line ignored");
            continue;
        }
        const std::string_view key = Trim(line.substr(0, line.find('=')));
        const std::string_view value = Trim(line.substr(line.find('=') + 1));
        // Recorded before the lookup, so an unknown key given twice stops the reading too.
        if (!seen.emplace(key).second) {
            Log::Error(where + "key \"" + std::string(key) +
                       "\" is given twice; the configuration stops here");
            return false;
        }
        const char* expected = "";
        switch (Apply(config, key, value, expected)) {
            case Applied::UnknownKey:
                Log::Warning(where + "unknown key \"" + std::string(key) + "\" ignored");
                break;
            case Applied::BadValue:
                Log::Error(where + "\"" + std::string(value) + "\" is not a " + expected + " for \"" +
                           std::string(key) + "\"; the configuration stops here");
                return false;
            case Applied::Done:
                break;
        }
        CONFIG() = config;
    }
    return true;
}

}  // namespace Quorix::Sdk
