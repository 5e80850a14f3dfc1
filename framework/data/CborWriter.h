#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include "framework/data/FieldCodec.h"

namespace Quorix::Framework {

namespace Detail {
// Text-keyed maps whose order is not the JSON object's (sorted) order.
template <class T>
inline constexpr bool kUnorderedText = false;
template <class V, class C, class A>
inline constexpr bool kUnorderedText<std::map<std::string, V, C, A>> =
    !std::is_same_v<C, std::less<std::string>> && !std::is_same_v<C, std::less<>>;
template <class V, class H, class E, class A>
inline constexpr bool kUnorderedText<std::unordered_map<std::string, V, H, E, A>> = true;
}  // namespace Detail

// Writes a record's saved fields as CBOR straight into a byte string, without building the JSON value
// FieldCodec::Encode would: the bytes are exactly those of to_cbor(FieldCodec::Encode(value)) (map keys
// in sorted order, the same integer and float widths), so files read as before, but a block is encoded
// with no allocation once the output string has grown to its size. Only values with a SavedType and
// maps with unordered text keys still go through JSON.
class CborWriter {
public:
    // Replaces `bytes` with the encoding of `value`.
    template <class T>
    static void Write(const T& value, std::string& bytes) {
        bytes.clear();
        CborWriter writer(bytes);
        writer.Value(value);
    }

private:
    explicit CborWriter(std::string& out) : _out(out) {}

    // The record's fields are written in sorted name order (a JSON object keeps its keys sorted): each
    // pass over the fields finds the smallest name after the last one written.
    class FirstAfter {
    public:
        explicit FirstAfter(std::optional<std::string_view> after) : _after(after) {}
        template <class T>
        void operator()(std::string_view name, const T& field) {
            if constexpr (Detail::kIsOptional<T>) {
                if (!field) return;  // absent, as in FieldCodec
            }
            if (_after && name <= *_after) return;
            if (!_first || name < *_first) _first = name;
        }
        template <class T>
        void Require(std::string_view name, const T& field) {
            (*this)(name, field);
        }
        std::optional<std::string_view> first() const { return _first; }

    private:
        std::optional<std::string_view> _after;
        std::optional<std::string_view> _first;
    };

    class Named {
    public:
        Named(CborWriter& writer, std::string_view name) : _writer(writer), _name(name) {}
        template <class T>
        void operator()(std::string_view name, const T& field) {
            if (name != _name || _done) return;
            _done = true;
            _writer.Text(name);
            _writer.Value(field);
        }
        template <class T>
        void Require(std::string_view name, const T& field) {
            (*this)(name, field);
        }

    private:
        CborWriter& _writer;
        std::string_view _name;
        bool _done = false;
    };

    void Byte(std::uint8_t b) { _out.push_back(static_cast<char>(b)); }

    template <class U>
    void BigEndian(U v) {
        for (int shift = int(sizeof(U) * 8) - 8; shift >= 0; shift -= 8) Byte(std::uint8_t(v >> shift));
    }

    // A major type's head with the shortest argument.
    void Head(std::uint8_t major, std::uint64_t n) {
        const std::uint8_t base = std::uint8_t(major << 5);
        if (n <= 0x17) {
            Byte(std::uint8_t(base + n));
        } else if (n <= 0xff) {
            Byte(base + 0x18);
            BigEndian(std::uint8_t(n));
        } else if (n <= 0xffff) {
            Byte(base + 0x19);
            BigEndian(std::uint16_t(n));
        } else if (n <= 0xffffffffull) {
            Byte(base + 0x1a);
            BigEndian(std::uint32_t(n));
        } else {
            Byte(base + 0x1b);
            BigEndian(n);
        }
    }

    void Text(std::string_view s) {
        Head(3, s.size());
        _out.append(s);
    }

    void Float(double d) {
        if (std::isnan(d) || std::isinf(d)) {
            // Half-precision NaN and infinities, as the JSON library writes them.
            Byte(0xf9);
            Byte(std::isnan(d) ? 0x7e : d > 0 ? 0x7c : 0xfc);
            Byte(0x00);
        } else if (d >= double(std::numeric_limits<float>::lowest()) && d <= double(std::numeric_limits<float>::max()) &&
                   double(float(d)) == d) {
            Byte(0xfa);
            BigEndian(std::bit_cast<std::uint32_t>(float(d)));
        } else {
            Byte(0xfb);
            BigEndian(std::bit_cast<std::uint64_t>(d));
        }
    }

    template <class T>
    void Integer(T v) {
        if constexpr (std::is_signed_v<T>) {
            if (v < 0) {
                Head(1, std::uint64_t(-1 - std::int64_t(v)));
                return;
            }
        }
        Head(0, std::uint64_t(v));
    }

    template <class T>
    void Value(const T& value) {
        if constexpr (Detail::HasSavedType<T> || Detail::kUnorderedText<T>) {
            nlohmann::json::to_cbor(FieldCodec::Encode(value), _out);
        } else if constexpr (Detail::kIsQValue<T>) {
            Value(value.value());
        } else if constexpr (std::is_enum_v<T>) {
            Integer(static_cast<std::underlying_type_t<T>>(value));
        } else if constexpr (std::is_same_v<T, bool>) {
            Byte(value ? 0xf5 : 0xf4);
        } else if constexpr (std::is_integral_v<T>) {
            Integer(value);
        } else if constexpr (std::is_floating_point_v<T>) {
            Float(double(value));
        } else if constexpr (std::is_same_v<T, std::string>) {
            Text(value);
        } else if constexpr (Detail::kIsOptional<T>) {
            if (value)
                Value(*value);
            else
                Byte(0xf6);
        } else if constexpr (Detail::kIsVector<T>) {
            Head(4, value.size());
            for (const typename T::value_type& item : value) Value(item);
        } else if constexpr (Detail::kIsMap<T>) {
            if constexpr (std::is_same_v<typename T::key_type, std::string>) {
                // A std::map of text keys is already in the JSON object's order.
                Head(5, value.size());
                for (const auto& [key, item] : value) {
                    Text(key);
                    Value(item);
                }
            } else {
                Head(4, value.size());
                for (const auto& [key, item] : value) {
                    Head(4, 2);
                    Value(key);
                    Value(item);
                }
            }
        } else if constexpr (SavedRecord<T>) {
            T& record = const_cast<T&>(value);  // Fields serves every visitor; these only read
            auto after = [&](std::optional<std::string_view> name) {
                FirstAfter next(name);
                record.Fields(next);
                return next.first();
            };
            std::size_t count = 0;
            for (auto name = after(std::nullopt); name; name = after(name)) ++count;
            Head(5, count);
            for (auto name = after(std::nullopt); name; name = after(name)) {
                Named write(*this, *name);
                record.Fields(write);
            }
        } else {
            static_assert(Detail::kUnsupported<T>, "this type cannot be saved: give it Fields() or a SavedType");
        }
    }

    std::string& _out;
};

}  // namespace Quorix::Framework
