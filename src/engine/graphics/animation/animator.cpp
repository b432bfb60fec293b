/*
 * Eases a node to a share of its resting scale when a trigger names another state. The resting
 * scale is noted on leaving rest and forgotten once the tween back to the first state completes or
 * the component is disabled. Triggers in between therefore all measure from the same size.
 */
#include "engine/graphics/animation/animator.h"

#include <algorithm>
#include <stdexcept>

namespace ember {

bool ParseField(std::string_view text, AnimatorState& value) {
    const std::vector<std::string_view> parts = Split(text, ':');
    if (parts.size() != 2) return false;
    value.name = parts[0];
    return ParseField(parts[1], value.scale);
}

void Animator::OnBound() {
    if (states.empty()) throw std::invalid_argument("an animator needs a state to rest in");
}

void Animator::SetTrigger(std::string_view name) {
    const auto next = static_cast<size_t>(std::ranges::find(states, name, &AnimatorState::name) - states.begin());
    if (next == states.size() || next == state || !IsRunning()) return;
    state = next;
    // Not read again during a tween, when the node's scale is a halfway value: pressed to 0.92 and
    // released at 0.96, a node that rested at 1 still returns to 1.
    if (!restingScale) restingScale = GetNode().scale;

    tween.Kill();
    tween = Animate(this).Scale(this, *restingScale * states[state].scale, transition);
    if (state == 0) tween.OnComplete([this] { restingScale.reset(); });
}

/// A button that its own tap hides would otherwise come back still pressed.
void Animator::OnDisable() {
    tween.Kill();
    state = 0;
    // The killed tween will not finish its way back, so the scale is put back at once.
    if (restingScale) GetNode().scale = *restingScale;
    restingScale.reset();
}

int Animator::Hash(std::string_view name) {
    return static_cast<int>(std::hash<std::string_view>()(name));
}

float Animator::GetFloat(std::string_view name) const {
    const auto found = floats.find(Hash(name));
    return found == floats.end() ? 0 : found->second;
}

}  // namespace ember
