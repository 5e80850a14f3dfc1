/*
 * Cuts a request target into pairs in one pass over views of the caller's text, copying only what
 * is kept. Parse runs each key through Decode. Both give up on the whole input at the first bad
 * part rather than return what they have so far.
 */
#include "server/protocol/QueryString.h"

namespace Server {
namespace {

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<std::string> QueryString::Decode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out.push_back(text[i]);
            continue;
        }
        if (i + 2 >= text.size()) return std::nullopt;
        const int high = Hex(text[i + 1]), low = Hex(text[i + 2]);
        // For "%4a" the digits are 4 and 10, giving 74; both being 0 means "%00", which is
        // refused.
        if (high < 0 || low < 0 || (high | low) == 0) return std::nullopt;
        out.push_back(char(high * 16 + low));
        i += 2;
    }
    return out;
}

std::optional<QueryString::Pairs> QueryString::Parse(std::string_view target, std::size_t maxPairs) {
    Pairs pairs;
    const auto mark = target.find('?');
    if (mark == std::string_view::npos) return pairs;
    std::string_view rest = target.substr(mark + 1);
    while (!rest.empty()) {
        const auto amp = rest.find('&');
        const std::string_view piece = rest.substr(0, amp);
        rest = amp == std::string_view::npos ? std::string_view{} : rest.substr(amp + 1);
        if (piece.empty()) continue;
        // Empty pieces were skipped above, so "a=1&&b=2" counts as two pairs.
        if (pairs.size() == maxPairs) return std::nullopt;
        const auto equals = piece.find('=');
        auto key = Decode(piece.substr(0, equals));
        if (!key || key->empty()) return std::nullopt;
        // Only the first "=" splits: "k=a=b" has the value "a=b", and "k" alone has an empty one.
        pairs.emplace_back(std::move(*key), equals == std::string_view::npos ? std::string() : std::string(piece.substr(equals + 1)));
    }
    return pairs;
}

}  // namespace Server
