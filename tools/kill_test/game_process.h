#pragma once

#include <sys/types.h>

#include <string>

namespace ember {

/// The real game as a child process, with no display and no sound. It does not outlive this object.
class GameProcess {
public:
    /// `dataHome` is its $XDG_DATA_HOME.
    GameProcess(std::string program, const std::string& dataHome);
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    /// Throws when the game has ended by itself.
    void ExpectRunning();

private:
    /// 0 once it has been waited for.
    pid_t id = 0;
};

}  // namespace ember
