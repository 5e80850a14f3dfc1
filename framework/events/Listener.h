#pragma once

#include <cstring>
#include <memory>
#include <type_traits>

#include "engine/core/Ref.h"

namespace Quorix::Framework {

namespace Detail {
// The class a member-function pointer belongs to, const when the function is.
template <class Method>
struct MethodClass;
template <class R, class K, class... P>
struct MethodClass<R (K::*)(P...)> {
    using type = K;
};
template <class R, class K, class... P>
struct MethodClass<R (K::*)(P...) noexcept> {
    using type = K;
};
template <class R, class K, class... P>
struct MethodClass<R (K::*)(P...) const> {
    using type = const K;
};
template <class R, class K, class... P>
struct MethodClass<R (K::*)(P...) const noexcept> {
    using type = const K;
};
}  // namespace Detail

// A callable taking Args that can be compared: a member function bound to its object, or a free
// function. Two listeners are equal when both function and object match, so a component unsubscribes
// with a freshly built listener equal to the one it subscribed. A listener bound to an engine object
// keeps the object's life token and reads as expired once the object is gone, so a post in flight never
// calls into freed memory. Other objects must unsubscribe before they die.
template <class... Args>
class Listener {
public:
    using FreeFunction = void (*)(Args...);

    Listener(FreeFunction function) : _ops(&s_freeOps) { Store(function); }  // NOLINT: reads like a function

    // The target is kept as the method's own class, so binding through a derived or a base pointer to
    // the same object gives equal listeners.
    template <class C, class Method>
        requires std::is_member_function_pointer_v<Method> && std::is_invocable_v<Method, C&, Args...>
    Listener(C* target, Method method) : _ops(&s_memberOps<Method>) {
        using Owner = typename Detail::MethodClass<Method>::type;
        Owner* owner = target;
        _target = const_cast<void*>(static_cast<const void*>(owner));
        Store(method);
        if constexpr (std::is_base_of_v<Engine::EngineObject, std::remove_cv_t<C>>) {
            _life = static_cast<const Engine::EngineObject*>(target)->lifeToken();
            _tracked = true;
        }
    }

    void operator()(Args... args) const { _ops->call(*this, args...); }

    // The bound engine object has been destroyed.
    bool expired() const { return _tracked && _life.expired(); }

    bool operator==(const Listener& o) const {
        return _ops == o._ops && _target == o._target && _ops->same(_function, o._function);
    }

private:
    // Big enough for a member-function pointer (two words in the Itanium ABI).
    struct Storage {
        alignas(void*) unsigned char bytes[2 * sizeof(void*)];
    };
    struct Ops {
        void (*call)(const Listener&, Args...);
        bool (*same)(const Storage&, const Storage&);
    };

    template <class F>
    void Store(F function) {
        static_assert(sizeof(F) <= sizeof(Storage) && std::is_trivially_copyable_v<F>);
        std::memcpy(_function.bytes, &function, sizeof(F));
    }
    template <class F>
    static F Load(const Storage& storage) {
        F function;
        std::memcpy(&function, storage.bytes, sizeof(F));
        return function;
    }
    template <class F>
    static bool Same(const Storage& a, const Storage& b) {
        return Load<F>(a) == Load<F>(b);
    }
    static void CallFree(const Listener& l, Args... args) { Load<FreeFunction>(l._function)(args...); }
    template <class Method>
    static void CallMember(const Listener& l, Args... args) {
        using Owner = typename Detail::MethodClass<Method>::type;
        (static_cast<Owner*>(l._target)->*Load<Method>(l._function))(args...);
    }

    static constexpr Ops s_freeOps{&CallFree, &Same<FreeFunction>};
    template <class Method>
    static constexpr Ops s_memberOps{&CallMember<Method>, &Same<Method>};

    void* _target = nullptr;
    const Ops* _ops;
    Storage _function{};
    std::weak_ptr<void> _life;
    bool _tracked = false;
};

}  // namespace Quorix::Framework
