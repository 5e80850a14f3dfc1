/*
 * Decides from the text alone whether a URL and its headers are acceptable, looking no further
 * into the URL than its scheme.
 */
#include "engine/web/RequestChecks.h"

namespace Engine {
namespace {

// The prefix must be given in lower case, since only the text is folded, and only for A to Z.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

}  // namespace

bool RequestChecks::IsWebUrl(std::string_view url) {
    return StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://");
}

bool RequestChecks::IsValidHeader(std::string_view name, std::string_view value) {
    if (name.empty()) return false;
    for (char c : name)
        if (c <= ' ' || c == ':' || c == 0x7F) return false;
    // An empty value passes, and so does one with tabs.
    for (char c : value)
        if (c == '\r' || c == '\n' || c == '\0') return false;
    return true;
}

}  // namespace Engine
