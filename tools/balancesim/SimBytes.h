#pragma once

#include <cstddef>
#include <cstring>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace Tools {

// A result carried from a worker process back to the one that reports: plain values and lists of
// them, copied byte for byte (both ends are the same program on the same machine).
class SimBytes {
public:
    SimBytes() = default;
    explicit SimBytes(std::string bytes) : _bytes(std::move(bytes)) {}

    const std::string& bytes() const { return _bytes; }

    template <class T>
    void Put(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        _bytes.append(reinterpret_cast<const char*>(&value), sizeof(T));
    }
    template <class T>
    void PutList(const std::vector<T>& items) {
        static_assert(std::is_trivially_copyable_v<T>);
        Put(items.size());
        _bytes.append(reinterpret_cast<const char*>(items.data()), items.size() * sizeof(T));
    }

    // Throws std::runtime_error past the end (a worker that wrote less than it should).
    template <class T>
    T Get() {
        static_assert(std::is_trivially_copyable_v<T>);
        T value;
        std::memcpy(&value, Take(sizeof(T)), sizeof(T));
        return value;
    }
    template <class T>
    std::vector<T> GetList() {
        static_assert(std::is_trivially_copyable_v<T>);
        const auto count = Get<std::size_t>();
        if (count > (_bytes.size() - _read) / sizeof(T)) throw std::runtime_error("worker result cut short");
        std::vector<T> items(count);
        if (count) std::memcpy(items.data(), Take(count * sizeof(T)), count * sizeof(T));
        return items;
    }

private:
    const char* Take(std::size_t size) {
        if (size > _bytes.size() - _read) throw std::runtime_error("worker result cut short");
        const char* at = _bytes.data() + _read;
        _read += size;
        return at;
    }

    std::string _bytes;
    std::size_t _read = 0;
};

}  // namespace Tools
