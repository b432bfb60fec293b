#pragma once

#include <optional>
#include <string>

namespace ember {

/// Looks at the save in a data folder from outside the game.
///
/// A save's age is told by its countdown: the seconds of automatic attack that are left, which fall with every step
/// that is played and by nothing else.
class SaveWatch {
public:
    explicit SaveWatch(std::string dataFolder);
    ~SaveWatch();
    SaveWatch(const SaveWatch&) = delete;
    SaveWatch& operator=(const SaveWatch&) = delete;

    /// Gives a folder the save of a player whose countdown outlasts the test. Main thread only.
    static void Seed(const std::string& dataFolder);

    /// Returns true as soon as the game writes a piece of a save, or at once if it has since the last call.
    bool AwaitWrite(int milliseconds) const;
    /// Of the last whole save of the running game; empty when the file is busy.
    std::optional<double> Countdown() const;
    /// Of what a dead game left. It is read from a copy, so that the recovery stays the next run's to do.
    double CountdownLeftBehind() const;

private:
    std::string dataFolder;
    int notifications;
};

}  // namespace ember
