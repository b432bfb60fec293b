#include "kill_test/game_process.h"

#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <system_error>
#include <vector>

namespace ember {

GameProcess::GameProcess(std::string program, const std::string& dataHome) {
    // With the last two, Mesa's software renderer takes every draw call but fills no pixel, so many games fit on a
    // core.
    std::vector<std::string> settings{"XDG_DATA_HOME=" + dataHome, "SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                                      "LP_NO_RAST=1", "LP_NUM_THREADS=0"};
    std::vector<char*> environment;
    for (std::string& setting : settings) environment.push_back(setting.data());
    // Of two variables with one name, the first counts.
    for (char** inherited = environ; *inherited; ++inherited) environment.push_back(*inherited);
    environment.push_back(nullptr);

    char* const arguments[] = {program.data(), nullptr};
    const int error = posix_spawn(&id, program.c_str(), nullptr, nullptr, arguments, environment.data());
    if (error != 0) throw std::system_error(error, std::generic_category(), "cannot run " + program);
}

GameProcess::~GameProcess() {
    if (id == 0) return;
    kill(id, SIGKILL);
    waitpid(id, nullptr, 0);
}

void GameProcess::ExpectRunning() {
    int status = 0;
    if (waitpid(id, &status, WNOHANG) != id) return;
    id = 0;
    throw std::runtime_error(WIFSIGNALED(status) ? fmt::format("the game died of signal {}", WTERMSIG(status))
                                                 : fmt::format("the game ended with status {}", WEXITSTATUS(status)));
}

}  // namespace ember
