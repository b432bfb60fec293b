// Plays the game from a script, with no window. See docs/playtest.md.

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <fstream>
#include <iostream>
#include <sstream>

#include "driver/driver.h"
#include "engine/core/clock.h"
#include "engine/language/language.h"
#include "playtest/commands.h"

namespace ember {
namespace {

// The exit status for options that cannot be used. A run whose script fails, or that ends in an
// exception after parsing, gives 1, so a caller can tell the two apart.
constexpr int badUsage = 2;
constexpr int longestSide = 8192;

/// By streams, since the file may be a pipe.
std::ifstream Open(const std::string& path) {
    std::ifstream file(path);
    // A CLI::FileError is also a CLI::ParseError. Thrown while options are being parsed it ends in
    // Main's own catch and gives badUsage; thrown later, for the script itself, it reaches main
    // and gives 1.
    if (!file) throw CLI::FileError::Missing(path);
    return file;
}

std::string Contents(const std::string& path) {
    std::ostringstream text;
    // The temporary stream lives until the end of this statement, so its buffer is still there
    // while it is copied. An empty file sets the fail bit of `text`, which does no harm, as str()
    // still gives "".
    text << Open(path).rdbuf();
    return text.str();
}

// A check in the form CLI11 expects: an empty string accepts the value, and anything else is the
// message of the error.
std::string TimeProblem(const std::string& text) {
    return LocalTime::Parse(text) ? "" : "expected a time like 2027-01-04T10:00:00";
}

Vec2 ParseSize(const std::string& text) {
    const std::vector<std::string_view> sides = Split(text, 'x');
    const auto side = [&](size_t index) {
        // Anything but two sides counts as 0, as does a side that is no number, so the range test
        // below turns both away. "1280x720" gives 1280 and 720, while "1280" and "1x2x3" fail at
        // the first side.
        const int length = sides.size() == 2 ? ParseNumber<int>(sides[index]).value_or(0) : 0;
        if (length < 1 || length > longestSide) throw CLI::ValidationError("--size", "expected a size like 1280x720");
        return length;
    };
    return {side(0), side(1)};
}

void AddOptions(CLI::App& cli, Driver::Options& options) {
    using Text = const std::string&;
    // The callbacks run inside parse(), not here, and write through references, so the caller's
    // `options` must outlive the parsing.
    const auto add = [&cli](const char* name, const char* meaning, const std::function<void(Text)>& read) {
        cli.add_option_function<std::string>(name, read, meaning);
    };
    cli.add_option("--data", options.dataFolder, "The player's files; a temporary folder otherwise");
    add("--state", "A JSON file to store as the player's state", [&](Text path) { options.state = Contents(path); });
    add("--sandbox", "A JSON file of sandbox settings", [&](Text path) { options.sandbox = Contents(path); });
    cli.add_option("--seed", options.seed, "The seed of all chance")->capture_default_str();
    cli.add_option("--now", options.now, "Local time at the start")->capture_default_str()->check(TimeProblem);
    cli.add_option("--lang", options.language, "The language")
        ->check(CLI::IsMember(std::vector<std::string>(languageCodes.begin(), languageCodes.end())));
    add("--size", "The window's size, as in 1280x720", [&](Text size) { options.size = ParseSize(size); });
    cli.add_option("--scene", options.scene, "The first scene");
    cli.add_flag("--draw", options.drawsEveryFrame, "Draw every frame");
}

int Main(int argc, char** argv) {
    CLI::App cli("Plays Emberloft Saga from a script, with no window.");
    Driver::Options options;
    std::string scriptPath;
    AddOptions(cli, options);
    cli.add_option("script", scriptPath, "A file of commands; standard input otherwise")->check(CLI::ExistingFile);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // For --help, exit() prints the help and gives 0. Its various codes for real errors are
        // all folded into badUsage.
        return cli.exit(error) == 0 ? 0 : badUsage;
    }

    Driver driver;
    driver.Start(std::move(options));
    // Commands from standard input go on after one has failed, while a script file stops at its
    // first failure. Either way a failure makes the exit status 1.
    if (scriptPath.empty()) return RunScript(driver, std::cin, std::cout, false) ? 0 : 1;
    std::ifstream script = Open(scriptPath);
    return RunScript(driver, script, std::cout, true) ? 0 : 1;
}

}  // namespace
}  // namespace ember

int main(int argc, char** argv) {
    try {
        return ember::Main(argc, argv);
    } catch (const std::exception& error) {
        // Standard output carries the JSON answers, so the error goes to standard error.
        fmt::print(stderr, "playtest: {}\n", error.what());
        return 1;
    }
}
