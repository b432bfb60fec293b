#pragma once

#include <map>

namespace ember {

/// Follows a running game, and notes how fast it goes. Times are seconds of play.
class Pace {
public:
    /// A time spent at one level, or on one row of the scripted guide tasks.
    struct Wait {
        int where = 0;
        double seconds = 0;
    };

    /// To be called every few seconds or more often.
    void Observe();

    /// When each best level was reached.
    std::map<int, double> reached;
    Wait longestStall;
    Wait slowestTask;

private:
    /// When each scripted task came up, by its row.
    std::map<int, double> taskShown;
};

}  // namespace ember
