#pragma once

#include <memory>
#include <vector>

#include "engine/tween/tween.h"

namespace ember {

/// One tween in play: a single change, a pause, or a sequence of further tweens.
class TweenState : public Object {
public:
    TweenState(Component& owner, Object& target, float seconds, std::unique_ptr<Animate::Change> change);

    /// Plays for up to `seconds`, and gives what is left of them when the tween ends sooner.
    float Advance(float seconds);
    bool IsPlaying() const { return !completed && !IsDestroyed() && owner.IsAlive() && target.IsAlive(); }
    void Kill() { MarkDestroyed(); }

    Ref<Component> owner;
    std::vector<std::unique_ptr<TweenState>> steps;
    Ease ease = Ease::OutQuad;
    float delay = 0;
    int loops = 1;
    bool bySpeed = false;
    Action onUpdate;
    Action onComplete;

private:
    /// Both take what they use from `seconds`, and tell whether they reached their end.
    bool PlayChange(float& seconds);
    bool PlaySteps(float& seconds);
    void RewindLoop();
    void Rewind();

    Ref<Object> target;
    std::unique_ptr<Animate::Change> change;
    float duration;
    float elapsed = 0;
    float waited = 0;
    size_t step = 0;
    int loopsDone = 0;
    bool begun = false;
    bool completed = false;
};

/// Plays every tween, in the order in which they were started.
class TweenRunner {
public:
    TweenState& Add(std::unique_ptr<TweenState> tween);
    /// Hands a tween over to a sequence.
    std::unique_ptr<TweenState> Take(const TweenState& tween);
    void Run();

private:
    std::vector<std::unique_ptr<TweenState>> tweens;
};

}  // namespace ember
