#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "engine/core/random.h"
#include "engine/core/temporary_folder.h"

namespace ember {

class GameProcess;
class SaveWatch;

enum class KillMoment { StartUp, Play, Save };

/// One player's data folder, on which the game is started and killed again and again. A loss throws.
class Victim {
public:
    Victim(std::string program, uint64_t seed);

    /// Starts the game and kills it at some point of `moment`.
    void Kill(KillMoment moment);
    /// Starts the game once more, to see it load what the last kill left.
    void Finish();

private:
    using Seconds = std::chrono::duration<double>;

    /// Reads every save of the running game until `done`, which is told the time since the start.
    void Follow(GameProcess& game, const SaveWatch& watch, const std::function<bool(Seconds)>& done);
    void FollowToFirstTick(GameProcess& game, const SaveWatch& watch);
    void AwaitNextSave(GameProcess& game, const SaveWatch& watch);
    void Accept(double found, const char* where);
    void ExpectNoDebris() const;
    Seconds Elapsed() const { return std::chrono::steady_clock::now() - started; }
    std::string DataFolder() const { return home.Path() + "/emberloft"; }

    std::string program;
    Random random;
    TemporaryFolder home;
    /// Of the newest save seen so far.
    double countdown = 0;
    std::chrono::steady_clock::time_point started;
    bool hasWritten = false;
    /// How long the last start took to reach its first tick.
    Seconds startUpTime{2};
};

}  // namespace ember
