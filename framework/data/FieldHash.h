#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "framework/data/FieldCodec.h"

namespace Quorix::Framework {

// A fingerprint of a record's saved fields, walked like FieldCodec walks them but without building any
// JSON: it allocates nothing, so every loaded block can be checked for changes at the end of every
// frame. Equal values give equal fingerprints within one process; they are never stored.
class FieldHash {
public:
    template <class T>
    static std::uint64_t Of(const T& value) {
        FieldHash hash;
        hash.Add(value);
        return hash._state;
    }

    template <class T>
    void operator()(std::string_view name, const T& field) {
        Mix(std::hash<std::string_view>{}(name));
        Add(field);
    }
    template <class T>
    void Require(std::string_view name, const T& field) {
        (*this)(name, field);
    }

private:
    FieldHash() = default;

    void Mix(std::uint64_t v) {
        _state ^= v + 0x9e3779b97f4a7c15ull + (_state << 6) + (_state >> 2);
    }

    template <class T>
    void Add(const T& value) {
        if constexpr (Detail::HasSavedType<T>) {
            // Value types with a SavedType are small engine math values: their bytes are their state.
            static_assert(std::is_trivially_copyable_v<T>, "give this SavedType a fingerprint");
            unsigned char bytes[sizeof(T)];
            std::memcpy(bytes, &value, sizeof(T));
            Mix(std::hash<std::string_view>{}(std::string_view(reinterpret_cast<const char*>(bytes), sizeof(T))));
        } else if constexpr (Detail::kIsQValue<T>) {
            Add(value.value());
        } else if constexpr (std::is_enum_v<T>) {
            Mix(static_cast<std::uint64_t>(static_cast<std::underlying_type_t<T>>(value)));
        } else if constexpr (std::is_floating_point_v<T>) {
            // Bit patterns, so NaN equals itself and a change of sign of zero still counts.
            std::uint64_t bits = 0;
            std::memcpy(&bits, &value, sizeof(T));
            Mix(bits);
        } else if constexpr (std::is_arithmetic_v<T>) {
            Mix(static_cast<std::uint64_t>(value));
        } else if constexpr (std::is_same_v<T, std::string>) {
            Mix(value.size());
            Mix(std::hash<std::string_view>{}(value));
        } else if constexpr (Detail::kIsOptional<T>) {
            Mix(value.has_value());
            if (value) Add(*value);
        } else if constexpr (Detail::kIsVector<T> || Detail::kIsMap<T>) {
            Mix(value.size());
            for (const auto& item : value) {
                if constexpr (Detail::kIsMap<T>) {
                    Add(item.first);
                    Add(item.second);
                } else {
                    Add(static_cast<const typename T::value_type&>(item));
                }
            }
        } else if constexpr (SavedRecord<T>) {
            // Fields serves every visitor; this one only reads the members.
            const_cast<T&>(value).Fields(*this);
        } else {
            static_assert(Detail::kUnsupported<T>, "this type cannot be saved: give it Fields() or a SavedType");
        }
    }

    std::uint64_t _state = 0xcbf29ce484222325ull;
};

}  // namespace Quorix::Framework
