/*
 * Turns a flat key-value list into the query text of a request. Build pairs keys with values,
 * merging keys whose texts are equal, then writes each pair with the key escaped and the value
 * typed by its prefix. For a, 1, b, 2, a, 3 with int values it gives a=_i3&b=_i2.
 */
#include "services/log/LogQuery.h"

#include <algorithm>
#include <charconv>
#include <type_traits>
#include <vector>

namespace Quorix::Sdk {
namespace {

template <class T>
std::string Number(T value) {
    // to_chars has no bool overload, so bools are spelled out here; 32 characters hold the
    // shortest form of an int, a 64-bit integer, a float or a double.
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else {
        char buffer[32];
        const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
        return ec == std::errc() ? std::string(buffer, end) : std::string("0");
    }
}

template <class T>
constexpr const char* Prefix() {
    if constexpr (std::is_same_v<T, int>) return "_i";
    if constexpr (std::is_same_v<T, float>) return "_f";
    if constexpr (std::is_same_v<T, bool>) return "_b";
    if constexpr (std::is_same_v<T, std::int64_t>) return "_l";
    if constexpr (std::is_same_v<T, double>) return "_d";
    return "";
}

template <class T>
constexpr const char* ListPrefix() {
    if constexpr (std::is_same_v<T, int>) return "_I";
    if constexpr (std::is_same_v<T, float>) return "_F";
    if constexpr (std::is_same_v<T, bool>) return "_B";
    if constexpr (std::is_same_v<T, std::int64_t>) return "_L";
    if constexpr (std::is_same_v<T, double>) return "_D";
    return "";
}

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

}  // namespace

std::string LogQuery::Escape(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // Char may be signed; without the cast a byte above 127 could be negative, which isalnum
        // must not get and which would spoil the index into kHex. The byte C3 becomes %C3.
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '~') {
            out.push_back(c);
        } else {
            out.push_back('%');
            out.push_back(kHex[byte >> 4]);
            out.push_back(kHex[byte & 15]);
        }
    }
    return out;
}

std::string LogQuery::KeyText(const LogValue& key) {
    return std::visit([](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        // A list can't serve as a key; it becomes the empty text.
        if constexpr (std::is_same_v<T, std::string>) return v;
        else if constexpr (IsVector<T>::value) return std::string();
        else return Number(v);
    }, key);
}

std::string LogQuery::ValueText(const LogValue& value) {
    return std::visit([](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::string>) {
            return Escape(v);
        } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
            std::string out = "_S";
            for (std::size_t i = 0; i < v.size(); ++i) {
                // The separator stays bare while a ";" inside an item is escaped to %3B, so the
                // two can't be confused.
                if (i) out += ';';
                out += Escape(v[i]);
            }
            return out;
        } else if constexpr (IsVector<T>::value) {
            using E = typename T::value_type;
            std::string out = ListPrefix<E>();
            for (std::size_t i = 0; i < v.size(); ++i) {
                if (i) out += ';';
                // Items of a vector<bool> are proxy objects; the cast to E gives Number a real
                // bool.
                out += Number(E(v[i]));
            }
            return out;
        } else {
            return Prefix<T>() + Number(v);
        }
    }, value);
}

std::string LogQuery::Build(const KeyValues& keyValues) {
    std::vector<std::pair<std::string, const LogValue*>> pairs;
    for (std::size_t i = 0; i + 1 < keyValues.size(); i += 2) {
        std::string key = KeyText(keyValues[i]);
        // Keys are compared as text, so the number 1 and the text "1" are one key. The list holds
        // pointers into keyValues, which outlives it.
        auto same = std::find_if(pairs.begin(), pairs.end(), [&](const auto& p) { return p.first == key; });
        if (same != pairs.end())
            same->second = &keyValues[i + 1];
        else
            pairs.emplace_back(std::move(key), &keyValues[i + 1]);
    }
    std::string query;
    for (const auto& [key, value] : pairs) {
        if (!query.empty()) query += '&';
        query += Escape(key) + "=" + ValueText(*value);
    }
    return query;
}

}  // namespace Quorix::Sdk
