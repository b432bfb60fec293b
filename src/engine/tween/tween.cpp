/*
 * Builds tweens and lets callers adjust them through light handles. Animate makes a TweenState and
 * hands it to the TweenRunner, and the Tween that comes back refers to that state. Setters write
 * straight into the state and return a copy of the handle, so calls chain; on a handle without a
 * state they do nothing.
 */
#include "engine/tween/tween.h"

#include "engine/core/lifetime.h"
#include "engine/tween/tween_state.h"

namespace ember {

float Eased(Ease ease, float t) {
    constexpr float overshoot = 1.70158f;
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - left * left;
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
        // Goes past the target and comes back: at t = 0.5 it gives about 1.09, and at t = 1
        // exactly 1.
        case Ease::OutBack: return 1 - left * left * ((overshoot + 1) * left - overshoot);
    }
    return t;
}

Tween::Tween(TweenState& state) : state(state) {}

Tween Tween::SetEase(Ease ease) const {
    if (state) state->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (state) state->delay = seconds;
    return *this;
}

Tween Tween::SetLoops(int count) const {
    if (state) state->loops = count;
    return *this;
}

Tween Tween::BySpeed() const {
    if (state) state->bySpeed = true;
    return *this;
}

Tween Tween::OnUpdate(Action action) const {
    if (state) state->onUpdate = std::move(action);
    return *this;
}

Tween Tween::OnComplete(Action action) const {
    if (state) state->onComplete = std::move(action);
    return *this;
}

Tween Tween::Append(Tween step) const {
    if (!state || !step.state) return *this;
    // The step's state moves from the runner into this sequence, which owns it from then on. If
    // the runner gives none, nothing is added.
    if (auto taken = App<TweenRunner>().Take(*step.state)) state->steps.push_back(std::move(taken));
    return *this;
}

Tween Tween::AppendInterval(float seconds) const {
    if (IsPlaying())
        state->steps.push_back(std::make_unique<TweenState>(*state->owner, *state->owner, seconds, nullptr));
    return *this;
}

Tween Tween::AppendCallback(Action action) const {
    // The callback is the completion of a pause of zero seconds. The check on the returned handle
    // ensures that the pause was added, so back() is that step and not an earlier one.
    if (AppendInterval(0).IsPlaying()) state->steps.back()->onComplete = std::move(action);
    return *this;
}

bool Tween::IsPlaying() const {
    return state && state->IsPlaying();
}

void Tween::Kill() const {
    if (state) state->Kill();
}

Tween Animate::Move(Target target, Vec2 worldPosition, float seconds) const {
    return Property<Node>(target.node, worldPosition, seconds, &Node::WorldPosition, &Node::SetWorldPosition);
}

Tween Animate::LocalMove(Target target, Vec2 localPosition, float seconds) const {
    return Property<Node>(target.node, localPosition, seconds, &Node::LocalPosition, &Node::SetLocalPosition);
}

Tween Animate::Scale(Target target, Vec2 scale, float seconds) const {
    return Property<Node>(target.node, scale, seconds, &Node::scale, [](Node& node, Vec2 to) { node.scale = to; });
}

Tween Animate::Rotate(Target target, float degrees, float seconds) const {
    const auto set = [](Node& node, float to) { node.rotation = to; };
    return Property<Node>(target.node, degrees, seconds, &Node::rotation, set);
}

Tween Animate::Resize(Target target, Vec2 size, float seconds) const {
    return Property<Node>(target.node, size, seconds, &Node::Size, &Node::SetSize);
}

Tween Animate::Value(float from, float to, float seconds, std::function<void(float)> set) const {
    // There is no property to read a start from, so the getter ignores its component and gives
    // `from`; the owner serves as the target.
    const auto start = [from](Component&) { return from; };
    return Property(owner, to, seconds, start, [set = std::move(set)](Component&, float value) { set(value); });
}

Tween Animate::Sequence() const {
    // The sequence itself lasts zero seconds and changes nothing: its content is the steps
    // appended later.
    return Start(owner, 0, nullptr);
}

Tween Animate::Start(Object& target, float seconds, std::unique_ptr<Change> change) const {
    return Tween(App<TweenRunner>().Add(std::make_unique<TweenState>(owner, target, seconds, std::move(change))));
}

}  // namespace ember
