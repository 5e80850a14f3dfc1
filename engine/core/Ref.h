#pragma once

#include <memory>
#include <new>
#include <type_traits>

#include "engine/core/ObjectMemory.h"

namespace Engine {

// Base of everything a Ref can point at. The life token dies with the object, so a Ref reads as empty
// once its target is destroyed.
class EngineObject {
public:
    EngineObject() : _life(std::allocate_shared<char>(ObjectAllocator<char>(), 0)) {}
    virtual ~EngineObject() = default;
    EngineObject(const EngineObject&) = delete;
    EngineObject& operator=(const EngineObject&) = delete;

    // Objects and their tokens come and go by the thousand with every scene load.
    static void* operator new(std::size_t size) { return ObjectMemory::AllocateObject(size); }
    static void operator delete(void* p, std::size_t size) noexcept { ObjectMemory::FreeObject(p, size); }
    // Over-aligned classes keep the system allocator's aligned forms.
    static void* operator new(std::size_t size, std::align_val_t align) { return ::operator new(size, align); }
    static void operator delete(void* p, std::size_t size, std::align_val_t align) noexcept {
        ::operator delete(p, size, align);
    }

    std::weak_ptr<void> lifeToken() const { return _life; }

private:
    std::shared_ptr<char> _life;
};

// Checked weak handle to an engine object (a GameObject or a component).
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: reads like a pointer
    Ref(T* target) {        // NOLINT
        if (target) {
            _ptr = target;
            _life = static_cast<const EngineObject*>(target)->lifeToken();
        }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}  // NOLINT

    // The target, or nullptr when it was never set or has been destroyed.
    T* get() const { return _ptr && !_life.expired() ? _ptr : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool expired() const { return get() == nullptr; }
    void Reset() {
        _ptr = nullptr;
        _life.reset();
    }

    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }

private:
    T* _ptr = nullptr;
    std::weak_ptr<void> _life;
};

}  // namespace Engine
