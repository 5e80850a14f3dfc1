#pragma once

#include <memory>

namespace Quorix::Framework {

// A plain object with one instance, made with its parameterless constructor on first use. Main thread
// only.
template <class T>
class Singleton {
public:
    static T& Instance() {
        if (!s_Instance) s_Instance = std::make_unique<T>();
        return *s_Instance;
    }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static inline std::unique_ptr<T> s_Instance;
};

}  // namespace Quorix::Framework
