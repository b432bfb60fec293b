#pragma once

#include <functional>
#include <string>

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace ember {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutBack };

float Eased(Ease ease, float t);

class TweenState;

/// A handle to a change over time. It is harmless to use after the tween has ended, or when there never was one.
///
/// A tween takes its starting value when it begins to play. It ends with the component that started it and with its
/// target, but goes on while they are hidden.
class Tween {
public:
    static constexpr int forever = -1;

    Tween() = default;

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// Each loop starts over from the same starting value.
    Tween SetLoops(int count) const;
    /// Reads the duration as units a second instead. For moves.
    Tween BySpeed() const;
    Tween OnUpdate(Action action) const;
    Tween OnComplete(Action action) const;

    // For a sequence: what it does next.
    Tween Append(Tween step) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Action action) const;

    bool IsPlaying() const;
    /// Stops where it stands, without completing.
    void Kill() const;

private:
    friend class Animate;
    explicit Tween(TweenState& state);

    Ref<TweenState> state;
};

/// Starts the tweens of a component: `Animate(this).Scale(icon, 1.5f, 0.3f).OnComplete(...)`.
class Animate {
public:
    /// A node, or a component standing for its node.
    struct Target {
        Target(Node& node) : node(node) {}
        Target(Component& component) : node(component.GetNode()) {}
        Target(Component* component) : Target(*component) {}
        template <class T>
        Target(const Ref<T>& ref) : Target(*ref) {}

        Node& node;
    };

    explicit Animate(Component* owner) : owner(*owner) {}

    Tween Move(Target target, Vec2 worldPosition, float seconds) const;
    Tween LocalMove(Target target, Vec2 localPosition, float seconds) const;
    Tween Scale(Target target, Vec2 scale, float seconds) const;
    Tween Scale(Target target, float scale, float seconds) const { return Scale(target, Vec2(scale), seconds); }
    Tween Rotate(Target target, float degrees, float seconds) const;
    Tween Resize(Target target, Vec2 size, float seconds) const;
    Tween Value(float from, float to, float seconds, std::function<void(float)> set) const;
    Tween Sequence() const;

    /// For anything with `Alpha` and `SetAlpha`: graphics and groups.
    template <class T>
    Tween Fade(const Ref<T>& target, float alpha, float seconds) const {
        return Property<T, float>(*target, alpha, seconds, &T::Alpha, &T::SetAlpha);
    }
    /// For anything with a `color`.
    template <class T>
    Tween Tint(const Ref<T>& target, Color color, float seconds) const {
        const auto set = [](T& graphic, Color value) { graphic.color = value; };
        return Property<T, Color>(*target, color, seconds, &T::color, set);
    }
    /// Types `message` into a text, letter by letter.
    template <class T>
    Tween Type(const Ref<T>& target, std::string message, float seconds) const {
        target->SetText(std::move(message));
        target->SetRevealed(0);
        return Property<T, float>(*target, 1, seconds, &T::Revealed, &T::SetRevealed);
    }

private:
    /// `begin` takes the starting value and gives the distance to go; `apply` is given the eased progress.
    struct Change {
        virtual ~Change() = default;
        virtual float Begin() = 0;
        virtual void Apply(float progress) = 0;
    };
    friend class TweenState;

    template <class T, class V, class Getter, class Setter>
    Tween Property(T& target, V to, float seconds, Getter get, Setter set) const {
        struct PropertyChange final : Change {
            PropertyChange(T& target, V to, Getter get, Setter set) : target(target), to(to), get(get), set(set) {}
            float Begin() override {
                from = std::invoke(get, *target);
                if constexpr (std::is_same_v<V, Vec2>) return Length(to - from);
                return 1;
            }
            void Apply(float progress) override { std::invoke(set, *target, Lerp(from, to, progress)); }

            Ref<T> target;
            V from{};
            V to;
            Getter get;
            Setter set;
        };
        return Start(target, seconds, std::make_unique<PropertyChange>(target, to, get, set));
    }

    Tween Start(Object& target, float seconds, std::unique_ptr<Change> change) const;

    Component& owner;
};

}  // namespace ember
