/*
 * Spends each frame's time on the tweens in play. Run hands it to the runner's own tweens; Advance
 * uses it on the delay, then on the change or the steps, and returns what is left. PlaySteps
 * passes that to the next step, so a sequence loses no time where two steps meet within a frame.
 */
#include "engine/tween/tween_state.h"

#include <algorithm>

#include "engine/core/clock.h"

namespace ember {
namespace {

/// Twelve sixtieths do not add up to exactly 0.2 in single precision.
constexpr float tolerance = 1e-4f;

}  // namespace

TweenState::TweenState(Component& owner, Object& target, float seconds, std::unique_ptr<Animate::Change> change)
    : owner(owner), target(target), change(std::move(change)), duration(seconds) {}

float TweenState::Advance(float seconds) {
    const float waiting = std::min(seconds, delay - waited);
    waited += waiting;
    seconds -= waiting;
    if (waited < delay - tolerance) return 0;

    bool finished = false;
    for (float before = seconds; IsPlaying() && (steps.empty() ? PlayChange(seconds) : PlaySteps(seconds));) {
        finished = loops != Tween::forever && ++loopsDone >= loops;
        if (finished) break;
        RewindLoop();
        if (std::exchange(before, seconds) == seconds) break;  // A loop that takes no time gets one turn a frame.
    }
    if (IsPlaying()) Invoke(onUpdate);
    if (!finished || !IsPlaying()) return 0;
    completed = true;
    Invoke(onComplete);
    return seconds;
}

bool TweenState::PlayChange(float& seconds) {
    // No rewind clears begun, so later loops keep the first starting value and a speed becomes a
    // duration only once: 300 units at 100 a second take 3 seconds.
    if (!std::exchange(begun, true) && change) {
        const float distance = change->Begin();
        if (bySpeed) duration = duration > 0 ? distance / duration : 0;
    }
    const float used = std::clamp(duration - elapsed, 0.0f, seconds);
    elapsed += used;
    seconds -= used;
    const bool ended = elapsed >= duration - tolerance;
    // Ends on exactly 1 whatever rounding left in elapsed. Before the end, duration is above the
    // tolerance, so the division is never by zero.
    if (change) change->Apply(ended ? 1 : Eased(ease, elapsed / duration));
    return ended;
}

bool TweenState::PlaySteps(float& seconds) {
    for (; step < steps.size() && IsPlaying(); ++step) {
        TweenState& current = *steps[step];
        // A step that cannot play here was killed or lost its owner or target, and it ends the
        // whole sequence without completing it.
        if (!current.IsPlaying()) Kill();
        if (IsPlaying()) seconds = current.Advance(seconds);
        if (!current.completed) return false;
    }
    return step == steps.size();
}

void TweenState::RewindLoop() {
    elapsed = 0;
    step = 0;
    for (const auto& child : steps) child->Rewind();
}

void TweenState::Rewind() {
    RewindLoop();
    // Only a parent's loop gets here: a step waits out its delay again, while a tween's own loops
    // wait just once.
    waited = 0;
    loopsDone = 0;
    completed = false;
}

TweenState& TweenRunner::Add(std::unique_ptr<TweenState> tween) {
    return *tweens.emplace_back(std::move(tween));
}

std::unique_ptr<TweenState> TweenRunner::Take(const TweenState& tween) {
    const auto found = std::ranges::find(tweens.rbegin(), tweens.rend(), &tween, &std::unique_ptr<TweenState>::get);
    // Leaves an empty slot for Run to erase, so indices hold if a callback takes a tween during
    // Run.
    return found == tweens.rend() ? nullptr : std::move(*found);
}

void TweenRunner::Run() {
    // Those that a callback starts begin with the next frame.
    for (size_t i = 0, count = tweens.size(); i < count; ++i) {
        if (tweens[i] && tweens[i]->IsPlaying()) tweens[i]->Advance(Time::frameLength);
    }
    std::erase_if(tweens, [](const auto& tween) { return !tween || !tween->IsPlaying(); });
}

}  // namespace ember
