/*
 * Runs a program directly with its words as arguments, and collects both of its outputs through
 * one pipe. Run starts the child, reads until the pipe closes and only then waits, since a child
 * that fills the pipe would otherwise block for good.
 */
#include "content_build/command.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <system_error>

#include "engine/core/content_error.h"
#include "engine/core/strings.h"

namespace ember::content_build {
namespace {

/// Starts the program with both of its outputs on `output`. Gives 0 or an error number.
int Spawn(std::vector<std::string> words, int output, pid_t& child) {
    // These pointers lead into `words`, a copy because the call takes `char*`, and must end with a
    // null.
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output, STDERR_FILENO);
    const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error;
}

std::string ReadToEnd(int descriptor) {
    std::string text;
    std::array<char, 4096> buffer{};
    for (ssize_t count = 0; (count = read(descriptor, buffer.data(), buffer.size())) > 0;) {
        text.append(buffer.data(), count);
    }
    return text;
}

}  // namespace

Command& Command::Add(std::initializer_list<std::string> more) {
    words.insert(words.end(), more);
    return *this;
}

Command& Command::AddWords(std::string_view text) {
    for (std::string_view word; !(word = TakeWord(text)).empty();) words.emplace_back(word);
    return *this;
}

std::string Command::Run(const std::string& source, int line) const {
    std::array<int, 2> ends{};
    // O_CLOEXEC keeps the pipe out of programs that other threads start meanwhile, which would
    // hold it open.
    if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
    pid_t child = 0;
    const int error = Spawn(words, ends[1], child);
    // This end must be closed before the read, which would otherwise never see the end. If nothing
    // was started, it sees it at once.
    close(ends[1]);
    std::string printed = ReadToEnd(ends[0]);
    close(ends[0]);
    if (error != 0) throw std::system_error(error, std::generic_category(), "cannot run " + words[0]);

    int status = 0;
    // A status of 0 means a normal exit with code 0. A signal or any other code leads to the
    // throw.
    if (waitpid(child, &status, 0) == child && status == 0) return printed;
    throw ContentError("content/" + source, line, fmt::format("{} failed: {}", words[0], Trim(printed)));
}

}  // namespace ember::content_build
