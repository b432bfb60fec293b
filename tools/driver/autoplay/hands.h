#pragma once

#include <functional>

#include "foundation/presentation/ui.h"

namespace ember {

class Driver;

namespace autoplay {

/// The scripted player's only way to act: taps through the real hit test, at the pace of a person.
class Hands {
public:
    explicit Hands(Driver& driver) : driver(driver) {}

    /// Gives the control a moment to come within reach. False when it does not.
    bool Tap(Ref<Component> control);
    /// False at once when the control is out of reach.
    bool TapNow(Ref<Component> control);
    /// Taps the button, and waits for the panel to settle. False when it has not opened.
    bool Open(Ref<Component> button, const Ref<UI>& panel);
    /// Taps a video button, and sits the video out.
    bool WatchVideo(Ref<Component> button);
    /// Closes a video that has ended, or else the frontmost panel. False when the battle is in plain view.
    bool ClearTheWay();

    void Pause();
    bool WaitUntil(const std::function<bool()>& condition, float seconds);

private:
    bool IsInReach(const Ref<Component>& control) const;
    bool FinishVideo();

    Driver& driver;
};

}  // namespace autoplay
}  // namespace ember
