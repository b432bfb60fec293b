#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace ember {

/// A look that a trigger of the same name brings on: the node at a share of its resting scale.
struct AnimatorState {
    std::string name;
    float scale = 1;
};

/// "Pressed:0.92".
bool ParseField(std::string_view text, AnimatorState& value);

/// Eases its node between named states, and holds the numbers that steer an animation.
class Animator : public Component {
public:
    /// The first is the one that it rests in.
    std::vector<AnimatorState> states{{"Normal", 1}, {"Pressed", 0.92f}};
    /// Seconds from one state to the next.
    float transition = 0.08f;

    /// A trigger with no state does nothing.
    void SetTrigger(std::string_view name);
    const std::string& State() const { return states[state].name; }

    /// Stands for a parameter's name, for a caller that sets it every frame.
    static int Hash(std::string_view name);
    void SetFloat(int hash, float value) { floats[hash] = value; }
    void SetFloat(std::string_view name, float value) { SetFloat(Hash(name), value); }
    /// 0 until it is set.
    float GetFloat(std::string_view name) const;

    FIELDS(Component, states, transition)

protected:
    void OnBound() override;
    void OnDisable() override;

private:
    size_t state = 0;
    /// Known while the node is away from it.
    std::optional<Vec2> restingScale;
    Tween tween;
    std::map<int, float> floats;
};

}  // namespace ember
