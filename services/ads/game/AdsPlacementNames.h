#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Quorix::Sdk {

// The member names of a placement enumeration, and the lower-case text a placement travels as to the
// facade, analytics and the block list.
template <class E>
class AdsPlacementNames {
public:
    struct Entry {
        E value;
        std::string_view name;
    };

    explicit constexpr AdsPlacementNames(std::span<const Entry> entries) : _entries(entries) {}

    // Empty for a value that is no member.
    constexpr std::string_view NameOf(E value) const {
        for (const Entry& e : _entries)
            if (e.value == value) return e.name;
        return {};
    }

    // Case-sensitive, as the remote lists spell members.
    constexpr std::optional<E> Parse(std::string_view name) const {
        for (const Entry& e : _entries)
            if (e.name == name) return e.value;
        return std::nullopt;
    }

    // ASCII letters only are lowered, so an accented member name keeps its accent.
    std::string TextOf(E value) const {
        std::string text(NameOf(value));
        std::ranges::transform(text, text.begin(),
                               [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
        return text;
    }

private:
    std::span<const Entry> _entries;
};

}  // namespace Quorix::Sdk
