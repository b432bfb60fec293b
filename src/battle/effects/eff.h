#pragma once

#include "engine/graphics/animation/animator.h"
#include "engine/graphics/animation/skeleton_animation.h"
#include "foundation/presentation/game_component.h"

namespace ember {

/// Counts `remaining` down to nothing, a physics step at a time. It must outlive the routine.
Routine CountDown(float& remaining);

/// An effect that removes itself a set time after it is played.
class Eff : public GameComponent {
public:
    float duratition = 1;

    FIELDS(GameComponent, duratition)

    void Play();

private:
    Routine OnPlay(float remaining);
};

/// Removes its object a set time after it was made.
class AutoDestroy : public GameComponent {
public:
    float time = 1;

    FIELDS(GameComponent, time)

private:
    void OnCreate() override;
};

/// Relays an animation's event to an action.
class aniState : public GameComponent {
public:
    Action AniCall;
    OptionalRef<SkeletonAnimation> ani;
    OptionalRef<Animator> anitor;

    FIELDS(GameComponent, ani, anitor)

    void Call() const { Invoke(AniCall); }
};

}  // namespace ember
