#pragma once

#include <map>

#include "driver/autoplay/hands.h"

namespace ember::autoplay {

/// A sensible player who buys nothing and watches at most one video in three minutes. It decides by the state, acts
/// by taps alone, and can take over on any screen.
class FreePlayer {
public:
    explicit FreePlayer(Driver& driver) : hands(driver) {}

    /// Follows the most pressing habit, or else watches for a moment. Some time always passes.
    void TakeTurn();

private:
    using Habit = bool (*)(Hands&);

    bool FollowAHabit();

    Hands hands;
    /// The game time before which each habit is not taken up again.
    std::map<Habit, double> restsUntil;
};

}  // namespace ember::autoplay
