#pragma once

#include <stdexcept>

#include "foundation/events/event_code.h"
#include "foundation/events/listener.h"

namespace ember {

/// A misuse of the event bus, which is always a programming error.
struct EventError : std::logic_error {
    using std::logic_error::logic_error;
};

inline namespace QelUtilities {

/// The event bus. A listener is a member function of an `Object`, and its subscription ends with that object.
///
/// The first listener of a code fixes its argument types. Main thread only.
class _EventCenter {
public:
    /// A listener that is added twice is called twice.
    template <class Class, class Method>
    static void AddListener(EventCode code, std::type_identity_t<Class>* object, Method Class::*method) {
        Add(code, Listener::Bind<void>(*object, method));
    }
    /// Removes the last equal listener, if any. Throws when nobody at all listens to the code.
    template <class Class, class Method>
    static void RemoveListener(EventCode code, std::type_identity_t<Class>* object, Method Class::*method) {
        Remove(code, Listener::Bind<void>(*object, method));
    }
    /// Calls the listeners as they stood when it began, in the order in which they were added.
    template <class... Args>
    static void Broadcast(EventCode code, Args&&... args) {
        Send<void>(code, args...);
    }

    // The same for listeners that answer. A broadcast gives the last answer, or nothing when nobody listens.

    template <class Class, class Method>
    static void AddListener_Return(EventCode code, std::type_identity_t<Class>* object, Method Class::*method) {
        Add(code, Listener::Bind<std::any>(*object, method));
    }
    template <class Class, class Method>
    static void RemoveListener_Return(EventCode code, std::type_identity_t<Class>* object, Method Class::*method) {
        Remove(code, Listener::Bind<std::any>(*object, method));
    }
    template <class... Args>
    static std::any Broadcast_Return(EventCode code, Args&&... args) {
        return Send<std::any>(code, args...);
    }

    /// Of all codes, not counting those whose object has gone.
    static size_t ListenerCount();

private:
    template <class Result, class... Args>
    static std::any Send(EventCode code, const Args&... args) {
        const std::array<void*, sizeof...(Args)> arguments{const_cast<Args*>(&args)...};
        return Call(code, Listener::SignatureOf<Result, Args...>(), arguments.data());
    }

    static void Add(EventCode code, const Listener& listener);
    static void Remove(EventCode code, const Listener& listener);
    static std::any Call(EventCode code, const std::type_info& signature, void* const* arguments);
};

}  // namespace QelUtilities

}  // namespace ember
