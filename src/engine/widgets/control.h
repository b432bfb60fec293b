#pragma once

#include "engine/assets/sprite.h"
#include "engine/core/clock.h"
#include "engine/input/pointer_target.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace ember {

/// False under a group that is not interactable.
bool GroupsAllowUse(const Node& node);

/// Something to tap. It gives under the press, in the drawing alone, so the node's own scale stays free for the game.
class Control : public Component, public PointerTarget {
public:
    /// Replaces the picture of the node's image while the control is not interactable.
    Sprite disabledSprite;
    float disabledAlpha = 1;
    float pressedScale = 0.93f;

    /// How long a control that has taken on another job ignores taps: longer than a player who clicks steadily waits
    /// between two clicks, so that the click after the change is still held.
    static constexpr int tapHoldFrames = Time::framesPerSecond;

    void SetInteractable(bool value);
    bool IsInteractable() const { return interactable; }
    /// Running, interactable and taking taps, and the groups above it are interactable.
    bool IsUsable() const { return TakesClick({}); }
    /// As `IsUsable`, but a guide's click is taken while taps are held: it is meant for the job that it points at.
    bool TakesClick(const PointerEvent& event) const;
    /// Ignores taps for a moment from now. For a control that takes on another job where the player is tapping, as a
    /// forge button that becomes a video button once the gold runs out: the taps meant for the old job must not start
    /// the new one.
    void HoldTaps();
    bool IsHoldingTaps() const;

    void AdjustDrawing(DrawScope& scope) const override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    FIELDS(Component, interactable, disabledSprite, disabledAlpha, pressedScale)

protected:
    void OnBound() override;
    void OnDisable() override;

private:
    void EaseDepth(float to, float seconds, Ease ease);

    bool interactable = true;
    /// The first frame that takes taps again after `HoldTaps`.
    int64_t takesTapsFrom = 0;
    /// 1 is fully pressed.
    float depth = 0;
    Tween easing;
};

}  // namespace ember
