#pragma once

#include <any>
#include <array>
#include <cstring>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/core/object.h"

namespace ember {

/// A member function of an object, with its parameter types hidden. Two are equal when they name the same pair.
class Listener {
public:
    /// Tells apart lists of arguments, whether they are passed by value or by reference.
    template <class Result, class... Params>
    static const std::type_info& SignatureOf() {
        return typeid(Result(std::remove_cvref_t<Params>...));
    }

    /// `Result` is `void`, or `std::any` for a listener whose answer counts.
    template <class Result, class Class, class Method>
    static Listener Bind(std::type_identity_t<Class>& object, Method Class::*method) {
        using Binding = decltype(BindingOf<Result>(method));
        static_assert(sizeof method <= sizeof(MethodBytes));
        Listener listener(object, Binding::Signature(), Binding::template Call<Class, decltype(method)>);
        std::memcpy(listener.method.data(), &method, sizeof method);
        return listener;
    }

    const std::type_info& Signature() const { return *signature; }
    bool IsAlive() const { return owner.IsAlive(); }
    /// `arguments` point at values of the signature's types.
    std::any operator()(void* const* arguments) const { return call(*owner, method, arguments); }
    bool operator==(const Listener& other) const { return owner == other.owner && method == other.method; }

private:
    using MethodBytes = std::array<std::byte, sizeof(void (Object::*)())>;
    using Caller = std::any (*)(Object&, const MethodBytes&, void* const*);

    template <class Result, class... Params>
    struct Binding {
        static const std::type_info& Signature() { return SignatureOf<Result, Params...>(); }

        template <class Class, class Pointer>
        static std::any Call(Object& object, const MethodBytes& bytes, void* const* arguments) {
            Pointer method;
            std::memcpy(&method, bytes.data(), sizeof method);
            const auto invoke = [&]<size_t... i>(std::index_sequence<i...>) {
                return (static_cast<Class&>(object).*
                        method)(*static_cast<std::remove_cvref_t<Params>*>(arguments[i])...);
            };
            if constexpr (std::is_void_v<Result>) {
                invoke(std::index_sequence_for<Params...>{});
                return {};
            } else {
                return invoke(std::index_sequence_for<Params...>{});
            }
        }
    };
    template <class Result, class R, class Class, class... Params>
    static Binding<Result, Params...> BindingOf(R (Class::*)(Params...));
    template <class Result, class R, class Class, class... Params>
    static Binding<Result, Params...> BindingOf(R (Class::*)(Params...) const);

    Listener(Object& owner, const std::type_info& signature, Caller call)
        : owner(owner), signature(&signature), call(call) {}

    Ref<Object> owner;
    MethodBytes method{};
    const std::type_info* signature;
    Caller call;
};

}  // namespace ember
