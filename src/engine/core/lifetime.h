#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace ember {

/// Owns everything of which one run of the game has a single one: engine systems, outside services, and what would
/// otherwise be a static field. They end with it, last made first, so a process can run the game again from nothing.
class Lifetime {
public:
    Lifetime();
    ~Lifetime();
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    template <class T>
    static inline T* instance = nullptr;

    /// Has the running lifetime call `end` when it is over.
    static void AtEnd(void (*end)());
    [[noreturn]] static void ThrowMissing(const std::type_info& type);

private:
    std::vector<void (*)()> endings;
};

/// Makes `object` this run's `T`, in place of any earlier one. This is how an interface gets its implementation.
template <class T>
T& Provide(std::unique_ptr<T> object) {
    constexpr auto end = [] {
        const std::unique_ptr<T> ending(Lifetime::instance<T>);
        Lifetime::instance<T> = nullptr;
    };
    Lifetime::AtEnd(end);
    end();
    Lifetime::instance<T> = object.release();
    return *Lifetime::instance<T>;
}

/// This run's `T`, or null when there is none yet.
template <class T>
T* FindApp() {
    return Lifetime::instance<T>;
}

/// This run's `T`. It is made on first use when it can be; otherwise it must have been provided.
template <class T>
T& App() {
    if (T* existing = FindApp<T>()) return *existing;
    if constexpr (std::is_default_constructible_v<T>) {
        return Provide(std::make_unique<T>());
    } else {
        Lifetime::ThrowMissing(typeid(T));
    }
}

}  // namespace ember
