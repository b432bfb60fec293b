#pragma once

#include <map>

namespace ember {

/// Follows a running game, and notes how fast it goes. Times are seconds of play.
class Pace {
public:
    /// To be called every few seconds or more often.
    void Observe();

    /// When each best level was reached.
    std::map<int, double> reached;
    /// The longest time without a new best level, and the level at which it began.
    double longestStall = 0;
    int stallLevel = 0;
    /// How long each scripted guide task has been on show, by its row.
    std::map<int, double> taskSeconds;

private:
    double lastLook = 0;
};

}  // namespace ember
