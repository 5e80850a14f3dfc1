#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/data/FieldError.h"
#include "framework/data/FieldIssues.h"
#include "framework/data/QValue.h"
#include "framework/data/SavedType.h"

namespace Quorix::Framework {

// Turns saved and authored values into JSON values and back; block files hold that JSON as CBOR,
// settings assets as text. A record lists its fields once, by name, for both directions:
//
//     template <class V>
//     void Fields(V& v) { v("_coin", _coin); v("_gem", _gem); }
//
// Fields are stored under their names, so a field missing from the data keeps the value it was
// constructed with (its default) and data for unknown fields is ignored; a field listed with
// `v.Require(name, field)` must be present. Supported values: bool,
// integers, floating point, enumerations, std::string, QValue, std::optional (absent or null when
// empty), std::vector, std::map and std::unordered_map, records, and types with a SavedType.
class FieldCodec {
public:
    class Writer {
    public:
        explicit Writer(nlohmann::json& object) : _object(object) {}
        template <class T>
        void operator()(std::string_view name, const T& field);
        template <class T>
        void Require(std::string_view name, const T& field) {
            (*this)(name, field);
        }

    private:
        nlohmann::json& _object;
    };

    // Strict without `issues`: the first field that does not fit throws. With `issues`, a field that
    // does not fit keeps its default and is noted there, and the other fields are still read.
    class Reader {
    public:
        explicit Reader(const nlohmann::json& object, FieldIssues* issues = nullptr)
            : _object(object), _issues(issues) {}
        template <class T>
        void operator()(std::string_view name, T& field) {
            Read(name, field, false);
        }
        template <class T>
        void Require(std::string_view name, T& field) {
            Read(name, field, true);
        }

    private:
        template <class T>
        void Read(std::string_view name, T& field, bool required);

        const nlohmann::json& _object;
        FieldIssues* _issues;
    };

    template <class T>
    static nlohmann::json Encode(const T& value);
    // Throws FieldError when the JSON does not fit T; `value` may then be partly filled.
    template <class T>
    static void Decode(const nlohmann::json& json, T& value) {
        Decode(json, value, nullptr);
    }
    // Lenient when `issues` is given: a field, list element or map entry that does not fit keeps its
    // default (an element its value-initialised one, a map entry is left out) and is noted in
    // `issues`; only JSON of the wrong kind for `value` itself throws, before anything is changed.
    template <class T>
    static void Decode(const nlohmann::json& json, T& value, FieldIssues* issues);
};

template <class T>
concept SavedRecord = requires(T& record, FieldCodec::Writer& writer) { record.Fields(writer); };

namespace Detail {

template <class T>
inline constexpr bool kIsQValue = false;
template <class T>
inline constexpr bool kIsQValue<QValue<T>> = true;

template <class T>
inline constexpr bool kIsOptional = false;
template <class T>
inline constexpr bool kIsOptional<std::optional<T>> = true;

template <class T>
inline constexpr bool kIsVector = false;
template <class T, class A>
inline constexpr bool kIsVector<std::vector<T, A>> = true;

template <class T>
inline constexpr bool kIsMap = false;
template <class K, class V, class C, class A>
inline constexpr bool kIsMap<std::map<K, V, C, A>> = true;
template <class K, class V, class H, class E, class A>
inline constexpr bool kIsMap<std::unordered_map<K, V, H, E, A>> = true;

template <class T>
concept HasSavedType = requires(const T& value, const nlohmann::json& json, T& out) {
    { SavedType<T>::Encode(value) } -> std::convertible_to<nlohmann::json>;
    SavedType<T>::Decode(json, out);
};

template <class>
inline constexpr bool kUnsupported = false;

[[noreturn]] inline void Mismatch(const char* expected, const nlohmann::json& json) {
    throw FieldError(std::string("expected ") + expected + ", found " + json.type_name());
}

template <class T>
void DecodeInteger(const nlohmann::json& json, T& value) {
    if (!json.is_number_integer()) Mismatch("an integer", json);
    using Limits = std::numeric_limits<T>;
    bool fits;
    if (json.is_number_unsigned()) {
        fits = json.get<std::uint64_t>() <= static_cast<std::uint64_t>(Limits::max());
    } else {
        const auto n = json.get<std::int64_t>();
        fits = Limits::is_signed ? n >= static_cast<std::int64_t>(Limits::min()) &&
                                       n <= static_cast<std::int64_t>(Limits::max())
                                 : n >= 0;
    }
    if (!fits) throw FieldError("value " + json.dump() + " is out of range");
    value = json.is_number_unsigned() ? static_cast<T>(json.get<std::uint64_t>())
                                      : static_cast<T>(json.get<std::int64_t>());
}

// Runs `decode`, naming `name` in the path of any error it raises. Lenient (with `issues`), an error
// is noted instead of thrown and `undo` puts the value back to its default.
template <class F, class U>
void Within(std::string_view name, FieldIssues* issues, F&& decode, U&& undo) {
    const std::size_t mark = issues ? issues->mark() : 0;
    try {
        decode();
    } catch (FieldError& e) {
        e.Enclose(name);
        if (!issues) throw;
        undo();
        issues->Enclose(mark, name);
        issues->Add(std::move(e));
        return;
    }
    if (issues) issues->Enclose(mark, name);
}

template <class F>
void Within(std::string_view name, FieldIssues* issues, F&& decode) {
    Within(name, issues, std::forward<F>(decode), [] {});
}

}  // namespace Detail

template <class T>
void FieldCodec::Writer::operator()(std::string_view name, const T& field) {
    if constexpr (Detail::kIsOptional<T>) {
        if (!field) return;  // absent, so the next load starts it from its default again
    }
    _object[std::string(name)] = Encode(field);
}

template <class T>
void FieldCodec::Reader::Read(std::string_view name, T& field, bool required) {
    auto it = _object.find(std::string(name));
    if (it == _object.end()) {
        if (!required) return;
        // Even when lenient: without it the whole record is void, so the error goes to its caller.
        FieldError missing("missing");
        missing.Enclose(name);
        throw missing;
    }
    // A decode that throws has left the field at its default (an optional empty), except a record
    // missing a required field after others were read; records with required fields sit in lists.
    Detail::Within(name, _issues, [&] { Decode(*it, field, _issues); });
}

template <class T>
nlohmann::json FieldCodec::Encode(const T& value) {
    if constexpr (Detail::HasSavedType<T>) {
        return SavedType<T>::Encode(value);
    } else if constexpr (Detail::kIsQValue<T>) {
        return Encode(value.value());
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (Detail::kIsOptional<T>) {
        return value ? Encode(*value) : nlohmann::json(nullptr);
    } else if constexpr (Detail::kIsVector<T>) {
        nlohmann::json array = nlohmann::json::array();
        for (const typename T::value_type& item : value) array.push_back(Encode(item));
        return array;
    } else if constexpr (Detail::kIsMap<T>) {
        if constexpr (std::is_same_v<typename T::key_type, std::string>) {
            nlohmann::json object = nlohmann::json::object();
            for (const auto& [key, item] : value) object[key] = Encode(item);
            return object;
        } else {
            // JSON keys are text; other keys go as [key, value] pairs.
            nlohmann::json pairs = nlohmann::json::array();
            for (const auto& [key, item] : value) pairs.push_back({Encode(key), Encode(item)});
            return pairs;
        }
    } else if constexpr (SavedRecord<T>) {
        nlohmann::json object = nlohmann::json::object();
        Writer writer(object);
        // Fields serves both directions; with a Writer it only reads the members.
        const_cast<T&>(value).Fields(writer);
        return object;
    } else {
        static_assert(Detail::kUnsupported<T>, "this type cannot be saved: give it Fields() or a SavedType");
    }
}

template <class T>
void FieldCodec::Decode(const nlohmann::json& json, T& value, FieldIssues* issues) {
    if constexpr (Detail::HasSavedType<T>) {
        // Decoded whole into a copy, so a failure leaves the value as it was.
        T decoded = value;
        SavedType<T>::Decode(json, decoded);
        value = std::move(decoded);
    } else if constexpr (Detail::kIsQValue<T>) {
        auto decoded = value.value();
        Decode(json, decoded, issues);
        value.SetValue(std::move(decoded));
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) Detail::Mismatch("a boolean", json);
        value = json.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        Detail::DecodeInteger(json, raw);
        value = static_cast<T>(raw);
    } else if constexpr (std::is_integral_v<T>) {
        Detail::DecodeInteger(json, value);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!json.is_number()) Detail::Mismatch("a number", json);
        value = static_cast<T>(json.get<double>());
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) Detail::Mismatch("a string", json);
        value = json.get<std::string>();
    } else if constexpr (Detail::kIsOptional<T>) {
        if (json.is_null()) {
            value.reset();
        } else {
            value.emplace();
            try {
                Decode(json, *value, issues);
            } catch (const FieldError&) {
                value.reset();
                throw;
            }
        }
    } else if constexpr (Detail::kIsVector<T>) {
        if (!json.is_array()) Detail::Mismatch("an array", json);
        T items;
        items.reserve(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            typename T::value_type item{};
            Detail::Within(std::to_string(i), issues, [&] { Decode(json[i], item, issues); },
                           [&] { item = typename T::value_type{}; });
            items.push_back(std::move(item));
        }
        value = std::move(items);
    } else if constexpr (Detail::kIsMap<T>) {
        T items;
        if constexpr (std::is_same_v<typename T::key_type, std::string>) {
            if (!json.is_object()) Detail::Mismatch("an object", json);
            for (const auto& entry : json.items()) {
                const std::string& name = entry.key();
                const nlohmann::json& item = entry.value();
                Detail::Within(name, issues, [&] { Decode(item, items[name], issues); },
                               [&] { items.erase(name); });
            }
        } else {
            if (!json.is_array()) Detail::Mismatch("an array of [key, value] pairs", json);
            for (std::size_t i = 0; i < json.size(); ++i) {
                std::optional<typename T::key_type> inserted;
                Detail::Within(
                    std::to_string(i), issues,
                    [&] {
                        const nlohmann::json& pair = json[i];
                        if (!pair.is_array() || pair.size() != 2) Detail::Mismatch("a [key, value] pair", pair);
                        typename T::key_type key{};
                        Decode(pair[0], key, nullptr);
                        auto [entry, isNew] = items.try_emplace(key);
                        if (isNew) inserted = key;
                        Decode(pair[1], entry->second, issues);
                    },
                    [&] {
                        if (inserted) items.erase(*inserted);
                    });
            }
        }
        value = std::move(items);
    } else if constexpr (SavedRecord<T>) {
        if (!json.is_object()) Detail::Mismatch("an object", json);
        Reader reader(json, issues);
        value.Fields(reader);
    } else {
        static_assert(Detail::kUnsupported<T>, "this type cannot be loaded: give it Fields() or a SavedType");
    }
}

}  // namespace Quorix::Framework
