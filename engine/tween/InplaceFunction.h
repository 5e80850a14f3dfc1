#pragma once

#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace Engine {

template <class Signature, std::size_t Capacity = 48>
class InplaceFunction;

// A callable stored inside the object itself, never on the heap, so pooled tweens can take new
// callbacks every frame without allocating. A capture larger than Capacity bytes (48 by default:
// `this` plus a handful of values, or a whole std::function) is rejected at compile time.
template <class R, class... Args, std::size_t Capacity>
class InplaceFunction<R(Args...), Capacity> {
public:
    InplaceFunction() = default;
    InplaceFunction(std::nullptr_t) {}  // NOLINT: reads like std::function

    template <class F, class D = std::decay_t<F>>
    requires(!std::is_same_v<D, InplaceFunction> && std::is_invocable_r_v<R, D&, Args...>)
        InplaceFunction(F&& f) {  // NOLINT: implicit like std::function
        Assign<D>(std::forward<F>(f));
    }

    InplaceFunction(const InplaceFunction& o) : _ops(o._ops) {
        if (_ops) _ops->copy(_storage, o._storage);
    }
    InplaceFunction(InplaceFunction&& o) noexcept : _ops(o._ops) {
        if (_ops) _ops->move(_storage, o._storage);
        o._ops = nullptr;
    }
    InplaceFunction& operator=(const InplaceFunction& o) {
        if (this != &o) {
            Reset();
            if (o._ops) o._ops->copy(_storage, o._storage);
            _ops = o._ops;
        }
        return *this;
    }
    InplaceFunction& operator=(InplaceFunction&& o) noexcept {
        if (this != &o) {
            Reset();
            if (o._ops) o._ops->move(_storage, o._storage);
            _ops = o._ops;
            o._ops = nullptr;
        }
        return *this;
    }
    InplaceFunction& operator=(std::nullptr_t) {
        Reset();
        return *this;
    }
    ~InplaceFunction() { Reset(); }

    explicit operator bool() const { return _ops != nullptr; }

    R operator()(Args... args) const { return _ops->invoke(_storage, std::forward<Args>(args)...); }

    void Reset() {
        if (_ops) {
            _ops->destroy(_storage);
            _ops = nullptr;
        }
    }

private:
    struct Ops {
        R (*invoke)(const void*, Args&&...);
        void (*copy)(void*, const void*);
        void (*move)(void*, void*);
        void (*destroy)(void*);
    };

    template <class D>
    static const Ops* OpsFor() {
        static constexpr Ops ops{
            [](const void* s, Args&&... args) -> R {
                return std::invoke(*const_cast<D*>(static_cast<const D*>(s)), std::forward<Args>(args)...);
            },
            [](void* dst, const void* src) { ::new (dst) D(*static_cast<const D*>(src)); },
            [](void* dst, void* src) {
                ::new (dst) D(std::move(*static_cast<D*>(src)));
                static_cast<D*>(src)->~D();
            },
            [](void* s) { static_cast<D*>(s)->~D(); },
        };
        return &ops;
    }

    template <class D, class F>
    void Assign(F&& f) {
        static_assert(sizeof(D) <= Capacity,
                      "callable capture too large for InplaceFunction: capture less (pointers, ids)");
        static_assert(alignof(D) <= kAlign, "over-aligned capture");
        if constexpr (std::is_constructible_v<bool, const D&>) {
            if (!static_cast<bool>(f)) return;  // a null pointer or empty std::function stays empty
        }
        ::new (static_cast<void*>(_storage)) D(std::forward<F>(f));
        _ops = OpsFor<D>();
    }

    // Eight bytes at least: on 32-bit WebAssembly a pointer aligns to 4, a std::function capture to 8.
    static constexpr std::size_t kAlign = alignof(void*) > alignof(double) ? alignof(void*) : alignof(double);

    const Ops* _ops = nullptr;  // first: a call reads it and the start of the capture together
    alignas(kAlign) mutable unsigned char _storage[Capacity];
};

// Callback type of every tween event (start, update, complete, ...).
using TweenCallback = InplaceFunction<void()>;

}  // namespace Engine
