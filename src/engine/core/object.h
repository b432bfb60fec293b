#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace ember {

/// Names one object for good: a slot is reused, but never with the same generation.
class Handle {
public:
    bool IsLive() const { return generation != 0 && generations[slot] == generation; }
    bool operator==(const Handle&) const = default;

private:
    friend class Object;
    static Handle Acquire();
    void Release() const;

    // Outlives every run of the game, so that a handle from one run can never match an object of the next.
    static std::vector<uint32_t> generations;
    static std::vector<uint32_t> freeSlots;

    uint32_t slot = 0;
    uint32_t generation = 0;
};

/// Anything that others may hold a `Ref` to. Main thread only.
class Object {
public:
    Object() : handle(Handle::Acquire()) {}
    /// A copy is another object: references to the original do not follow it.
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)
    virtual ~Object() { handle.Release(); }

    Handle GetHandle() const { return handle; }
    /// True from `Destroy` until the end of that frame, while the object is still readable but gets no callback.
    bool IsDestroyed() const { return destroyed; }

protected:
    void MarkDestroyed() { destroyed = true; }

private:
    Handle handle;
    bool destroyed = false;
};

[[noreturn]] void ThrowEmptyRef();

/// A reference that does not own, and reads as empty once its object is gone. `T` may be only declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : pointer(object), handle(object ? object->GetHandle() : Handle{}) {}
    Ref(T& object) : Ref(&object) {}
    template <class U>
    Ref(const Ref<U>& other) requires std::convertible_to<U*, T*> : Ref(other.Get()) {}

    T* Get() const { return handle.IsLive() ? pointer : nullptr; }
    explicit operator bool() const { return handle.IsLive(); }
    /// Following an empty reference is a programming error, and throws.
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!handle.IsLive()) ThrowEmptyRef();
        return *pointer;
    }

    /// True while the object exists and has not been told to go.
    bool IsAlive() const { return handle.IsLive() && !pointer->IsDestroyed(); }
    /// The same object as a derived class, or empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    T* pointer = nullptr;
    Handle handle;
};

}  // namespace ember
