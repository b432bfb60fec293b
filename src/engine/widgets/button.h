#pragma once

#include <optional>

#include "engine/widgets/control.h"

namespace ember {

/// Calls its handlers when it is tapped: `button->onClick.Add(this, [this] { ... })`.
class Button : public Control {
public:
    Signal<> onClick;

    void OnPointerClick(const PointerEvent& event) override {
        if (TakesClick(event)) onClick();
    }
};

/// A place on a screen whose job changes under the player's finger: a button given another job, or another button
/// shown in its stead. The button that takes over holds its taps (`Control::HoldTaps`).
class ButtonPlace {
public:
    /// `role` names the job done there now, by `button` or by none. The first one shown is new to the player, so it
    /// takes taps at once.
    template <class Role>
    void Show(Role role, Control* button) {
        const int now = static_cast<int>(role);
        if (button && shown && *shown != now) button->HoldTaps();
        shown = now;
    }

private:
    std::optional<int> shown;
};

}  // namespace ember
