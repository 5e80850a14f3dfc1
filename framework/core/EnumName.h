#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Quorix::Framework {

namespace Detail {

template <auto V>
constexpr std::string_view EnumProbe() {
    return __PRETTY_FUNCTION__;
}

// The compiler spells a template argument that names a member as "Game::State::Idle" and one that
// does not as "(Game::State)7"; GCC writes "[with auto V = ...; ...]", Clang "[V = ...]".
template <auto V>
constexpr std::string_view EnumMemberName() {
    std::string_view text = EnumProbe<V>();
    std::size_t start = text.find("V = ");
    if (start == std::string_view::npos) return {};
    start += 4;
    text = text.substr(start, text.find_first_of(";]", start) - start);
    if (text.empty() || text.front() == '(') return {};
    if (std::size_t colon = text.rfind("::"); colon != std::string_view::npos) text = text.substr(colon + 2);
    return text;
}

template <class E, std::size_t... I>
constexpr auto EnumMemberNames(std::index_sequence<I...>) {
    return std::array<std::string_view, sizeof...(I)>{EnumMemberName<static_cast<E>(I)>()...};
}

}  // namespace Detail

// Members with values 0 to kEnumNameRange - 1 are named; that covers every enumeration of the game.
inline constexpr int kEnumNameRange = 128;

// The member name of an enumeration value ("Idle"), or empty when the value names no member in range.
template <class E>
    requires std::is_enum_v<E>
constexpr std::string_view EnumName(E value) {
    constexpr auto names = Detail::EnumMemberNames<E>(std::make_index_sequence<kEnumNameRange>{});
    const auto index = static_cast<long long>(value);
    if (index < 0 || index >= kEnumNameRange) return {};
    return names[static_cast<std::size_t>(index)];
}

}  // namespace Quorix::Framework
