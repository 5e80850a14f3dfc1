#pragma once

#include <cstddef>
#include <typeinfo>

#include "engine/core/Component.h"

namespace Engine {

// dynamic_cast from a component to T. The cast walks the class hierarchy each time (a cross-cast to
// an interface that is not a Component walks all of it), and look-ups run by the thousand as a scene
// builds, as trigger handlers meet, as units wake; but where T sits in an object depends only on the
// object's dynamic type, so the answer per type is remembered (a few types per thread, the rest fall
// back to the plain cast).
template <class T>
T* ComponentCast(Component* c) {
    if (!c) return nullptr;
    struct Known {
        const std::type_info* type;
        std::ptrdiff_t offset;  // of T from the most derived object; -1: not a T
    };
    constexpr int kKnown = 16;
    thread_local Known known[kKnown];
    thread_local int knownCount = 0;
    const std::type_info* type = &typeid(*c);
    char* whole = static_cast<char*>(dynamic_cast<void*>(c));
    for (int i = 0; i < knownCount; ++i)
        if (known[i].type == type)
            return known[i].offset < 0 ? nullptr : reinterpret_cast<T*>(whole + known[i].offset);
    T* t = dynamic_cast<T*>(c);
    if (knownCount < kKnown)
        known[knownCount++] = {type, t ? reinterpret_cast<char*>(t) - whole : std::ptrdiff_t(-1)};
    return t;
}

}  // namespace Engine
