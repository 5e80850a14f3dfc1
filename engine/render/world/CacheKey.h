#pragma once

#include <cstdint>
#include <cstring>
#include <type_traits>

namespace Engine {

// A running 64-bit digest (FNV-1a) of the values that decide a cached picture: equal digests mean
// the picture can be reused.
class CacheKey {
public:
    template <class T>
    void Add(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (unsigned char b : bytes) _value = (_value ^ b) * 0x100000001b3ull;
    }
    std::uint64_t value() const { return _value; }

private:
    std::uint64_t _value = 0xcbf29ce484222325ull;
};

}  // namespace Engine
