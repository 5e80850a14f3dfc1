/*
 * Adds missing names to namespace std so that the game's C++20 code builds unchanged in the
 * browser. The coroutine names are aliases of the experimental ones, and the range algorithms pass
 * begin and end to their classic counterparts. The atomic shared_ptr is a plain wrapper, and the
 * floating-point from_chars and to_chars go through the C library's strtof, strtod and snprintf.
 */
#pragma once
// What libc++ 13 (Emscripten 3.1.6) lacks of the C++20 library the game uses; see README.md.
// Force-included into every file of the browser build, after the real headers it extends.
#include <algorithm>
#include <atomic>
#include <bit>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <experimental/coroutine>
#include <functional>
#include <iterator>
#include <memory>
#include <ranges>
#include <string>

namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::noop_coroutine_handle;
using std::experimental::noop_coroutine_promise;
using std::experimental::suspend_always;
using std::experimental::suspend_never;

template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}
}  // namespace std

namespace std::ranges {
template <class R>
constexpr auto distance(R&& r) {
    // A sized range answers without being walked; others are counted from begin to end.
    if constexpr (sized_range<R>)
        return static_cast<range_difference_t<R>>(ranges::size(r));
    else
        return std::distance(ranges::begin(r), ranges::end(r));
}
}  // namespace std::ranges

namespace std::ranges {
template <class R, class T>
constexpr range_difference_t<R> count(R&& r, const T& value) {
    return static_cast<range_difference_t<R>>(std::count(ranges::begin(r), ranges::end(r), value));
}

// The predicate is passed by reference, so the algorithm calls this one object and makes no copies
// of it. Ranges of different length compare as unequal.
template <class R1, class R2, class Pred = std::equal_to<>>
constexpr bool equal(R1&& a, R2&& b, Pred pred = {}) {
    return std::equal(ranges::begin(a), ranges::end(a), ranges::begin(b), ranges::end(b), std::ref(pred));
}

template <class R, class Out, class F>
constexpr Out transform(R&& r, Out out, F f) {
    return std::transform(ranges::begin(r), ranges::end(r), out, std::ref(f));
}
}  // namespace std::ranges

namespace std {
// Holds a plain shared_ptr without a lock and ignores the memory orders, so two threads must not
// use one object at the same time.
template <class T>
struct atomic<shared_ptr<T>> {
    atomic() noexcept = default;
    atomic(shared_ptr<T> value) noexcept : _value(std::move(value)) {}
    atomic(const atomic&) = delete;
    atomic& operator=(const atomic&) = delete;

    shared_ptr<T> load(memory_order = memory_order_seq_cst) const noexcept { return _value; }
    void store(shared_ptr<T> value, memory_order = memory_order_seq_cst) noexcept { _value = std::move(value); }
    shared_ptr<T> exchange(shared_ptr<T> value, memory_order = memory_order_seq_cst) noexcept {
        // After the swap the parameter holds the old pointer, which is what exchange has to
        // return.
        _value.swap(value);
        return value;
    }
    bool compare_exchange_strong(shared_ptr<T>& expected, shared_ptr<T> desired, memory_order = memory_order_seq_cst,
                                 memory_order = memory_order_seq_cst) noexcept {
        if (_value == expected) {
            _value = std::move(desired);
            return true;
        }
        // On a mismatch the caller receives the current pointer, so a retry loop can go on from
        // it.
        expected = _value;
        return false;
    }
    // Forwards to the strong form, so it does not fail without a real mismatch.
    bool compare_exchange_weak(shared_ptr<T>& expected, shared_ptr<T> desired, memory_order s = memory_order_seq_cst,
                               memory_order f = memory_order_seq_cst) noexcept {
        return compare_exchange_strong(expected, std::move(desired), s, f);
    }
    operator shared_ptr<T>() const noexcept { return _value; }

private:
    shared_ptr<T> _value;
};
}  // namespace std

namespace std {
namespace mv_compat {

// Floats are read with strtof, because going through double would round twice.
template <class T>
T Parse(const char* text, char** end) {
    if constexpr (sizeof(T) == sizeof(float))
        return std::strtof(text, end);
    else
        return std::strtod(text, end);
}

template <class T>
from_chars_result FromChars(const char* first, const char* last, T& value) {
    // strtod skips leading white space and takes a plus sign, which from_chars must refuse, so
    // both are ruled out first, also behind a minus sign.
    const char* digits = first != last && *first == '-' ? first + 1 : first;
    if (digits == last || *digits == '+' || *digits == ' ' || (*digits >= '\t' && *digits <= '\r'))
        return {first, errc::invalid_argument};
    // "0x1p3" reads as the zero before the 'x', as std::from_chars does in general format.
    const bool hexPrefix = last - digits >= 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X');
    // The input range need not end in a zero byte, which strtod requires, hence the copy. For
    // "-0x1" the copy is "-0".
    std::string copy(first, hexPrefix ? digits + 1 : last);
    char* end = nullptr;
    errno = 0;
    const T parsed = Parse<T>(copy.c_str(), &end);
    if (end == copy.c_str()) return {first, errc::invalid_argument};
    // The end found in the copy is carried over to the caller's text as an offset.
    const char* stop = first + (end - copy.c_str());
    // ERANGE is set for overflow and may be set for underflow. Just the overflow to infinity is an
    // error, and it leaves value untouched; a tiny result is stored. errno was cleared above
    // because strtod does not reset it.
    if (errno == ERANGE && std::isinf(parsed)) return {stop, errc::result_out_of_range};
    value = parsed;
    return {stop, errc{}};
}

// The shortest %g text that reads back as the same value.
template <class T>
to_chars_result ToChars(char* first, char* last, T value) {
    char buffer[64];
    int length = 0;
    // 0.25 prints as "0.2" with one digit, which reads back differently, and as "0.25" with two,
    // which ends the loop. Reading back as T lets 0.1f stop at "0.1". 17 digits are enough for any
    // double, and NaN needs its own test as it equals nothing.
    for (int precision = 1; precision <= 17; ++precision) {
        length = std::snprintf(buffer, sizeof buffer, "%.*g", precision, double(value));
        if (Parse<T>(buffer, nullptr) == value || std::isnan(value)) break;
    }
    // A buffer that is too small is left unwritten. On success no zero byte is added, so the
    // caller must use the returned end.
    if (length < 0 || length > last - first) return {last, errc::value_too_large};
    for (int i = 0; i < length; ++i) first[i] = buffer[i];
    return {first + length, errc{}};
}

}  // namespace mv_compat

// The format argument is accepted to match the standard signature but has no effect: the text is
// read in general format.
inline from_chars_result from_chars(const char* first, const char* last, float& value,
                                    chars_format = chars_format::general) {
    return mv_compat::FromChars(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format = chars_format::general) {
    return mv_compat::FromChars(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, float value) { return mv_compat::ToChars(first, last, value); }
inline to_chars_result to_chars(char* first, char* last, double value) { return mv_compat::ToChars(first, last, value); }

}  // namespace std
