#pragma once

#include <charconv>
#include <cmath>
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/data/FieldCodec.h"
#include "framework/data/SavedEngineTypes.h"

namespace Quorix::Framework {

template <class T>
class AssetLimits;

// A type whose authored numbers have ranges: it lists them once, beside its Fields, by name and
// member (static, so the same list reads the loaded object and a fresh one with the defaults):
//
//     template <class L>
//     static void Limits(L& l) {
//         l("_priceBase", &FactoryCharacter::_priceBase, 0.f, 1e9f);  // a number or an enumeration
//         l("_ratingLevel", &FactoryConfig::_ratingLevel, 1, 100000);  // every element of a list
//         l("_controlStart", &CurrencySpreadConfig::_controlStart, -1e4f, 1e4f);  // each component
//         l("_flyCurve", &CurrencySpreadConfig::_flyCurve, &IsFlightCurve, "keys at times 0 to 1");  // whole
//     }
//
// Records among its Fields (and lists of them) are checked against their own Limits by themselves.
template <class T>
concept HasAssetLimits = requires(AssetLimits<T>& limits) { T::Limits(limits); };

// Checks a settings asset's authored numbers against their sensible ranges once it is read. A value
// out of range (an infinity from 1e308 included) is one line naming the field, the value and the
// range, and the field takes its default back: the rest of the file still applies.
template <class T>
class AssetLimits {
public:
    // One line per field put back to its default ("field '_priceBase': inf is not between 0 and
    // 1000000000; the default 160 is kept"); empty when every number is in range.
    static std::vector<std::string> Check(T& value) {
        std::vector<std::string> errors;
        T defaults = T();  // not T{}: an asset with bases would be aggregate-initialised
        Walk(value, defaults, "", errors);
        return errors;
    }

    template <class C, class N>
        requires std::is_arithmetic_v<N> || std::is_enum_v<N>
    void operator()(std::string_view name, N C::*member, std::type_identity_t<N> lo, std::type_identity_t<N> hi) {
        N& field = _value.*member;
        if (Within(field, lo, hi)) return;
        Report(name, Text(field), lo, hi, Text(_defaults.*member));
        field = _defaults.*member;
    }

    // Every element of a list; one out of range puts the whole list back.
    template <class C, class N>
        requires std::is_arithmetic_v<N> || std::is_enum_v<N>
    void operator()(std::string_view name, std::vector<N> C::*member, std::type_identity_t<N> lo,
                    std::type_identity_t<N> hi) {
        std::vector<N>& field = _value.*member;
        for (std::size_t i = 0; i < field.size(); ++i) {
            if (Within(field[i], lo, hi)) continue;
            Report(std::string(name) + "." + std::to_string(i), Text(field[i]), lo, hi, "list");
            field = _defaults.*member;
            return;
        }
    }

    // Each component of a vector or colour, put back on its own.
    template <class C, class V>
        requires requires { SavedType<V>::kComponents; }
    void operator()(std::string_view name, V C::*member, float lo, float hi) {
        for (const auto& [component, part] : SavedType<V>::kComponents) {
            float& field = (_value.*member).*part;
            if (Within(field, lo, hi)) continue;
            const float fallback = (_defaults.*member).*part;
            Report(std::string(name) + "." + component, Text(field), lo, hi, Text(fallback));
            field = fallback;
        }
    }

    // A value checked as a whole, for what a range cannot say; `range` tells the designer what fits.
    template <class C, class M, class Valid>
        requires std::predicate<Valid, const M&>
    void operator()(std::string_view name, M C::*member, Valid valid, std::string_view range) {
        M& field = _value.*member;
        if (valid(std::as_const(field))) return;
        _errors.push_back("field '" + _prefix + std::string(name) + "': must have " + std::string(range) +
                          "; the default is kept");
        field = _defaults.*member;
    }

private:
    template <class>
    friend class AssetLimits;

    AssetLimits(T& value, const T& defaults, std::string prefix, std::vector<std::string>& errors)
        : _value(value), _defaults(defaults), _prefix(std::move(prefix)), _errors(errors) {}

    // T's own Limits, then every record among its Fields against the same record of `defaults`.
    static void Walk(T& value, T& defaults, const std::string& prefix, std::vector<std::string>& errors) {
        if constexpr (HasAssetLimits<T>) {
            AssetLimits limits(value, defaults, prefix, errors);
            T::Limits(limits);
        }
        if constexpr (SavedRecord<T>) {
            FieldAddresses addresses;
            defaults.Fields(addresses);
            Records records{addresses.fields, 0, prefix, errors};
            value.Fields(records);
        }
    }

    // Fields() visits the same fields in the same order on every object of a type.
    struct FieldAddresses {
        std::vector<void*> fields;
        template <class F>
        void operator()(std::string_view, F& field) {
            fields.push_back(&field);
        }
    };

    struct Records {
        const std::vector<void*>& defaults;
        std::size_t next;
        const std::string& prefix;
        std::vector<std::string>& errors;

        template <class F>
        void operator()(std::string_view name, F& field) {
            F& fallback = *static_cast<F*>(defaults[next++]);
            const std::string path = prefix + std::string(name) + ".";
            if constexpr (SavedRecord<F>) {
                AssetLimits<F>::Walk(field, fallback, path, errors);
            } else if constexpr (Detail::kIsVector<F>) {
                if constexpr (SavedRecord<typename F::value_type>) {
                    typename F::value_type fresh = typename F::value_type();
                    for (std::size_t i = 0; i < field.size(); ++i)
                        AssetLimits<typename F::value_type>::Walk(field[i], fresh, path + std::to_string(i) + ".",
                                                                  errors);
                }
            }
        }
    };

    template <class E>
    static auto Underlying(E value) {
        return static_cast<std::underlying_type_t<E>>(value);
    }

    template <class N>
    static bool Within(N value, N lo, N hi) {
        if constexpr (std::is_enum_v<N>)
            return Within(Underlying(value), Underlying(lo), Underlying(hi));
        else if constexpr (std::is_floating_point_v<N>)
            return std::isfinite(value) && value >= lo && value <= hi;
        else
            return value >= lo && value <= hi;
    }

    template <class N>
    void Report(std::string_view name, const std::string& value, N lo, N hi, const std::string& fallback) {
        _errors.push_back("field '" + _prefix + std::string(name) + "': " + value + " is not between " + Text(lo) +
                          " and " + Text(hi) + "; the default " + fallback + " is kept");
    }

    // Whole numbers as such; others as the shortest text that reads back the same.
    template <class N>
    static std::string Text(N value) {
        if constexpr (std::is_enum_v<N>) {
            return std::to_string(Underlying(value));
        } else if constexpr (std::is_floating_point_v<N>) {
            if (std::isfinite(value) && value == std::trunc(value) && std::abs(value) < 1e15)
                return std::to_string(static_cast<long long>(value));
            char buffer[32];
            const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
            return std::string(buffer, result.ptr);
        } else {
            return std::to_string(value);
        }
    }

    T& _value;
    const T& _defaults;
    std::string _prefix;
    std::vector<std::string>& _errors;
};

}  // namespace Quorix::Framework
