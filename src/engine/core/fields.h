#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "engine/core/numbers.h"
#include "engine/core/object.h"
#include "engine/core/strings.h"

/// Lists the fields that a scene file sets on a component, after those of its base class.
///
/// A `Ref` binds to the nearest descendant whose id is the field's name, or to the path in the attribute of that name.
/// A vector of `Ref` takes every descendant with that id, or the listed paths. Anything else is read from the
/// attribute.
#define FIELDS(Base, ...)                                       \
    void VisitFields(::ember::FieldVisitor& visitor) override { \
        Base::VisitFields(visitor);                             \
        visitor.VisitAll(#__VA_ARGS__, __VA_ARGS__);            \
    }

namespace ember {

/// A field that a scene may leave unbound.
template <class T>
struct OptionalRef : Ref<T> {
    using Ref<T>::Ref;
    OptionalRef(const Ref<T>& ref) : Ref<T>(ref) {}
};

/// Each reads one kind of value from its text, and tells whether it could. Other kinds add an overload of their own.
bool ParseField(std::string_view text, bool& value);
bool ParseField(std::string_view text, std::string& value);
/// "x y", or one number for both.
bool ParseField(std::string_view text, Vec2& value);
/// "left top right bottom", "sides ends", or one number for all.
bool ParseField(std::string_view text, Insets& value);
/// "#RRGGBB" or "#RRGGBBAA".
bool ParseField(std::string_view text, Color& value);

template <class T>
bool ParseField(std::string_view text, T& value) requires std::is_arithmetic_v<T> || std::is_enum_v<T> {
    std::optional<T> parsed;
    if constexpr (std::is_enum_v<T>) {
        parsed = ParseEnum<T>(text);
    } else {
        parsed = ParseNumber<T>(text);
        if (parsed && !std::isfinite(*parsed)) return false;
    }
    value = parsed.value_or(value);
    return parsed.has_value();
}

/// For an enumeration that files spell otherwise than the code: `names` are its members in order.
template <class E>
bool ParseChoice(std::string_view text, E& value, std::initializer_list<std::string_view> names) {
    for (const std::string_view& name : names) {
        if (name != text) continue;
        value = static_cast<E>(&name - names.begin());
        return true;
    }
    return false;
}

template <class T>
bool ParseField(std::string_view text, std::optional<T>& value) {
    return ParseField(text, value.emplace());
}

/// One word for each element.
template <class T>
bool ParseField(std::string_view text, std::vector<T>& values) {
    values.clear();
    for (std::string_view word; !(word = TakeWord(text)).empty();) {
        if (!ParseField(word, values.emplace_back())) return false;
    }
    return true;
}

/// A field that holds a value.
struct ValueField {
    void* address;
    bool (*parse)(std::string_view text, void* address);
};

/// A field that refers to one or several nodes or components.
struct LinkField {
    enum class Kind { Required, Optional, List };
    struct Access {
        /// Stores or appends `candidate` when it is of the field's type.
        bool (*offer)(void* address, Object& candidate);
        /// The element at `index`, or null.
        Object* (*at)(const void* address, size_t index);
    };

    void* address;
    Kind kind;
    Access access;

    bool Offer(Object& candidate) const { return access.offer(address, candidate); }
    Object* At(size_t index) const { return access.at(address, index); }
};

/// Is shown each listed field of a component: to bind it, or to follow a path through it.
class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;
    virtual void Visit(std::string_view name, const ValueField& field) = 0;
    virtual void Visit(std::string_view name, const LinkField& field) = 0;

    template <class... Members>
    void VisitAll(std::string_view names, Members&... members) {
        (Visit(TakeName(names), Describe(members)), ...);
    }

private:
    static std::string_view TakeName(std::string_view& names);

    template <class T>
    static ValueField Describe(T& value) {
        return {&value, [](std::string_view text, void* at) { return ParseField(text, *static_cast<T*>(at)); }};
    }

    template <class T>
    static LinkField Describe(Ref<T>& ref, LinkField::Kind kind = LinkField::Kind::Required) {
        const auto offer = [](void* at, Object& candidate) {
            return static_cast<bool>(*static_cast<Ref<T>*>(at) = dynamic_cast<T*>(&candidate));
        };
        const auto element = [](const void* at, size_t index) -> Object* {
            return index == 0 ? static_cast<const Ref<T>*>(at)->Get() : nullptr;
        };
        return {&ref, kind, {offer, element}};
    }

    template <class T>
    static LinkField Describe(OptionalRef<T>& ref) {
        return Describe<T>(static_cast<Ref<T>&>(ref), LinkField::Kind::Optional);
    }

    template <class T>
    static LinkField Describe(std::vector<Ref<T>>& list) {
        using List = std::vector<Ref<T>>;
        const auto offer = [](void* at, Object& candidate) {
            T* match = dynamic_cast<T*>(&candidate);
            if (match) static_cast<List*>(at)->emplace_back(match);
            return match != nullptr;
        };
        const auto element = [](const void* at, size_t index) -> Object* {
            const List& refs = *static_cast<const List*>(at);
            return index < refs.size() ? refs[index].Get() : nullptr;
        };
        return {&list, LinkField::Kind::List, {offer, element}};
    }
};

}  // namespace ember
